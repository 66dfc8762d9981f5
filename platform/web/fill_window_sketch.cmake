# Writes the page with the sketch of the program's windows (quavenor-window-places --sketch) in
# place of its marker.
# usage: cmake -DPAGE=index.html -DSKETCH=sketch.html -DOUTPUT=site/index.html -P fill_window_sketch.cmake
file(READ ${PAGE} page)
file(READ ${SKETCH} sketch)
set(marker "<!-- the windows' sketch -->\n")
string(FIND "${page}" "${marker}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no place for the windows' sketch")
endif()
string(REPLACE "${marker}" "${sketch}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
