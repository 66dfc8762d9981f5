# The web site of the browser build: the page's files from platform/web, the program beside
# them and the service worker. Included by the top-level build for the browser.
set(QUAVENOR_WINDOW_SKETCH "" CACHE FILEPATH
  "The page's sketch of the windows, written by quavenor-window-places --sketch")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PNGQUANT pngquant REQUIRED)
find_program(TERSER terser REQUIRED)
find_program(ESBUILD esbuild REQUIRED)

# The site (target `site`, folder site/ of the build): the page, the given program beside it as
# quavenor.js and quavenor.wasm (the names the page loads), and the service worker; every file
# is copied again whenever its source changes. Called by the program's build.
function(add_web_site program)
  set(page ${PROJECT_SOURCE_DIR}/platform/web)
  set(site ${CMAKE_BINARY_DIR}/site)
  # The page, with the sketch of the windows written on the building machine
  # (scripts/build-web.sh runs quavenor-window-places --sketch).
  if(NOT EXISTS "${QUAVENOR_WINDOW_SKETCH}")
    message(FATAL_ERROR "The site needs QUAVENOR_WINDOW_SKETCH (scripts/build-web.sh writes it)")
  endif()
  add_custom_command(OUTPUT ${site}/index.html
    COMMAND ${CMAKE_COMMAND} -DPAGE=${page}/index.html -DSKETCH=${QUAVENOR_WINDOW_SKETCH}
      -DOUTPUT=${site}/index.html -P ${page}/fill_window_sketch.cmake
    DEPENDS ${page}/index.html ${QUAVENOR_WINDOW_SKETCH} ${page}/fill_window_sketch.cmake)
  set(copied quavenor.css manifest.webmanifest lab.html lab.css)
  foreach(file ${copied})
    add_custom_command(OUTPUT ${site}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${page}/${file} ${site}/${file}
      DEPENDS ${page}/${file})
  endforeach()
  set(site_names index.html ${copied})
  # The pages' scripts as the browser gets them: without their comments and with short local
  # names. Debian's terser finds its modules through NODE_PATH.
  foreach(script ${page}/quavenor_page.js ${page}/lab_page.js ${page}/lab_worker.js
      ${PROJECT_SOURCE_DIR}/bindings/web/draw2d.js)
    get_filename_component(name ${script} NAME)
    add_custom_command(OUTPUT ${site}/${name}
      COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${TERSER} ${script}
        --compress --mangle --output ${site}/${name}
      DEPENDS ${script})
    list(APPEND site_names ${name})
  endforeach()
  # The lab's editor, from the packages that platform/web/lab_editor/package-lock.json pins
  # (scripts/build-web.sh installs them), in one script and one style sheet.
  set(editor ${page}/lab_editor)
  add_custom_command(OUTPUT ${site}/lab_editor.js ${site}/lab_editor.css
    COMMAND ${ESBUILD} ${editor}/editor.js --bundle --minify --format=iife --target=es2020
      --log-level=warning --outfile=${site}/lab_editor.js
    DEPENDS ${editor}/editor.js ${editor}/package-lock.json)
  list(APPEND site_names lab_editor.js lab_editor.css)
  # The examples in JavaScript, the lab's starting points.
  file(GLOB lab_examples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/lab/*.js)
  foreach(example ${lab_examples})
    get_filename_component(name ${example} NAME)
    add_custom_command(OUTPUT ${site}/examples/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${example} ${site}/examples/${name}
      DEPENDS ${example})
    list(APPEND site_names examples/${name})
  endforeach()
  # The page's icons are the program's own: the drawing, and pictures of it for an installed
  # page, one with room around it for the shapes that a phone cuts icons to. The drawing has a
  # handful of colours: 32 in a palette keep its edges smooth at a third of the bytes.
  set(icon ${CMAKE_SOURCE_DIR}/desktop/icons/org.quavenor.Quavenor.svg)
  set(draw_icon ${RSVG_CONVERT} ${icon} -o ${CMAKE_CURRENT_BINARY_DIR}/icon.png)
  set(palette ${PNGQUANT} --force --nofs --strip --speed 1 32 --output)
  add_custom_command(OUTPUT ${site}/quavenor.svg ${site}/quavenor-192.png ${site}/quavenor-512.png
      ${site}/quavenor-maskable.png
    COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${site}/quavenor.svg
    COMMAND ${draw_icon} -w 192 -h 192
    COMMAND ${palette} ${site}/quavenor-192.png ${CMAKE_CURRENT_BINARY_DIR}/icon.png
    COMMAND ${draw_icon} -w 512 -h 512
    COMMAND ${palette} ${site}/quavenor-512.png ${CMAKE_CURRENT_BINARY_DIR}/icon.png
    COMMAND ${draw_icon} -w 288 -h 288 --page-width 512 --page-height 512 --left 112 --top 112
      --background-color white
    COMMAND ${palette} ${site}/quavenor-maskable.png ${CMAKE_CURRENT_BINARY_DIR}/icon.png
    DEPENDS ${icon})
  list(APPEND site_names quavenor.svg quavenor-192.png quavenor-512.png quavenor-maskable.png)
  add_custom_command(OUTPUT ${site}/quavenor.js ${site}/quavenor.wasm
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:${program}>/quavenor.js
      $<TARGET_FILE_DIR:${program}>/quavenor.wasm ${site}
    DEPENDS ${program})
  list(APPEND site_names quavenor.js quavenor.wasm)
  list(TRANSFORM site_names PREPEND ${site}/ OUTPUT_VARIABLE site_files)
  # The service worker names its cache after the contents of every other file.
  add_custom_command(OUTPUT ${site}/service-worker.js
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${page}/service-worker.js
      "-DFILES=${site_names}" -P ${page}/stamp_service_worker.cmake
    DEPENDS ${site_files} ${page}/service-worker.js ${page}/stamp_service_worker.cmake
    VERBATIM)
  add_custom_target(site ALL DEPENDS ${site_files} ${site}/service-worker.js)
endfunction()
