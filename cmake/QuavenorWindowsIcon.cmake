# The program's icon for Windows: quavenor.ico made from the shipped PNG pictures (16, 32 and 48
# pixels, and 256 as PNG inside the icon), and a resource file that names it.
# quavenor_windows_icon(TEMPLATE RESOURCE_VAR): configures the resource file TEMPLATE into the
# caller's build folder, sets RESOURCE_VAR to it, and makes the target quavenor_ico, which a
# program that compiles the resource depends on.
function(quavenor_windows_icon template resource_var)
  find_program(ICOTOOL icotool REQUIRED)
  set(icons ${PROJECT_SOURCE_DIR}/desktop/icons)
  set(pictures ${icons}/16/org.quavenor.Quavenor.png ${icons}/32/org.quavenor.Quavenor.png
    ${icons}/48/org.quavenor.Quavenor.png)
  set(large ${icons}/256/org.quavenor.Quavenor.png)
  set(QUAVENOR_ICO ${CMAKE_CURRENT_BINARY_DIR}/quavenor.ico)
  add_custom_command(OUTPUT ${QUAVENOR_ICO}
    COMMAND ${ICOTOOL} -c -o ${QUAVENOR_ICO} ${pictures} --raw=${large}
    DEPENDS ${pictures} ${large})
  add_custom_target(quavenor_ico DEPENDS ${QUAVENOR_ICO})
  get_filename_component(name ${template} NAME_WLE)
  configure_file(${template} ${CMAKE_CURRENT_BINARY_DIR}/${name} @ONLY)
  set(${resource_var} ${CMAKE_CURRENT_BINARY_DIR}/${name} PARENT_SCOPE)
endfunction()
