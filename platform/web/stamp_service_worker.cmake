# Writes the site's service worker: the list of the site's files and a cache name made from their
# contents, so that every build whose files differ has its own.
# usage: cmake -DSITE=dir -DTEMPLATE=service-worker.js -DFILES="a;b;..." -P stamp_service_worker.cmake
set(digests "")
set(quoted "")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${digest} ${file}\n")
  list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 BUILD)
list(JOIN quoted ", " FILES)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
