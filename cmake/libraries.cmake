# Marks the files that hold Japanese texts: written in UTF-8, compiled to code page 932. The flag is
# confined to them because parts of the standard library do not compile under it.
function(kiv_message_files)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -fexec-charset=CP932)
endfunction()

# A library for the host. It exports the named functions, undecorated, and nothing else, so that
# both libraries can live in one process, each with its own application object.
function(kiv_host_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;EXPORTS")
  add_library(${name} SHARED ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE platform_desktop)
  if(WIN32)
    list(JOIN arg_EXPORTS "\n" names)
    set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
    file(CONFIGURE OUTPUT ${exports} CONTENT "EXPORTS\n${names}\n")
    target_sources(${name} PRIVATE ${exports})
    target_link_options(${name} PRIVATE LINKER:--enable-stdcall-fixup)
    set_target_properties(${name} PROPERTIES PREFIX "")
  else()
    list(JOIN arg_EXPORTS "; " names)
    set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    file(CONFIGURE OUTPUT ${exports} CONTENT "{ global: ${names}; local: *; };\n")
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
  endif()
endfunction()
