# The targets a construction's program links with, for the build tree and for an installed
# package alike:
#   Quavenor::construction    everything a construction needs: the plotting operations and the
#                             program's main (windows, or --render), from one static library
#                             linked whole, since the windows' module uses parts of it that the
#                             construction itself may not; the program exports its symbols to
#                             that module, which it finds in MODULE_DIR (on Linux; on Windows the
#                             widget set is in the library itself). DEFINITIONS are those
#                             the library was built with that its headers read (the software
#                             extended format).
#   quavenor_add_construction(NAME SOURCE...)   one program from a construction's sources.
function(quavenor_define_construction_targets archive module_dir include_dirs definitions)
  if(TARGET Quavenor::construction)
    return()
  endif()
  if(WIN32)
    # The Win32 widget set is in the library and there is no module; the program is linked
    # statically, as quavenor.exe is, and needs no DLL beside it.
    set(system_libraries windowscodecs ole32 user32 gdi32)
    set(link_options -static)
  else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(QUAVENOR_PNG REQUIRED IMPORTED_TARGET GLOBAL libpng)
    pkg_check_modules(QUAVENOR_FREETYPE REQUIRED IMPORTED_TARGET GLOBAL freetype2)
    set(system_libraries PkgConfig::QUAVENOR_PNG PkgConfig::QUAVENOR_FREETYPE ${CMAKE_DL_LIBS})
    set(link_options "LINKER:--export-dynamic;LINKER:-rpath,${module_dir}")
  endif()
  add_library(Quavenor::construction_archive STATIC IMPORTED GLOBAL)
  set_target_properties(Quavenor::construction_archive PROPERTIES
    IMPORTED_LOCATION "${archive}"
    INTERFACE_INCLUDE_DIRECTORIES "${include_dirs}"
    INTERFACE_COMPILE_DEFINITIONS "${definitions}"
    INTERFACE_LINK_LIBRARIES "${system_libraries}")
  add_library(Quavenor::construction INTERFACE IMPORTED GLOBAL)
  set_target_properties(Quavenor::construction PROPERTIES
    INTERFACE_LINK_LIBRARIES "$<LINK_LIBRARY:WHOLE_ARCHIVE,Quavenor::construction_archive>"
    INTERFACE_LINK_OPTIONS "${link_options}"
    INTERFACE_COMPILE_FEATURES cxx_std_20)
endfunction()

function(quavenor_add_construction name)
  if(NOT ARGN)
    message(FATAL_ERROR "quavenor_add_construction(${name}) needs the construction's sources")
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE Quavenor::construction)
  # In Quavenor's own build tree, the library and the module are made first.
  foreach(made quavenor_construction_archive quavenor-qt)
    if(TARGET ${made})
      add_dependencies(${name} ${made})
    endif()
  endforeach()
endfunction()
