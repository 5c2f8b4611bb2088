# sweep_layer(<name> [FOLDERS <folder>...] [USES <library>...])
#
# Adds the library sweep_<name> from folders of src/ (by default the one of its name). A layer links the layers
# declared before it and may include only those; the build fails when it includes any other.
#
# Beside it, the object library sweep_<name>_headers compiles each of the layer's headers alone (twice in one file, so
# that a missing include guard shows too), so that no header depends on what its includer included before it. It is
# part of the normal build; its files are compiled without optimisation or debug information, since only whether
# they compile matters.
function(sweep_layer name)
  cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${name})
  endif()

  set(files)
  foreach(folder ${arg_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.def)
    list(APPEND files ${found})
  endforeach()
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

  get_property(below GLOBAL PROPERTY SWEEP_TOP_LAYER)
  set_property(GLOBAL APPEND PROPERTY SWEEP_FOLDERS ${arg_FOLDERS})
  get_property(allowed GLOBAL PROPERTY SWEEP_FOLDERS)
  set_property(GLOBAL PROPERTY SWEEP_TOP_LAYER sweep_${name})

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
  set(check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_includes.cmake)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DROOT=${CMAKE_CURRENT_SOURCE_DIR}" "-DFOLDERS=${arg_FOLDERS}" "-DALLOWED=${allowed}"
            -P ${check}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${check}
    COMMENT "Checking what ${name} includes"
    VERBATIM)

  if(SWEEP_SHARED_LAYERS)
    add_library(sweep_${name} SHARED ${files} ${stamp})
  else()
    add_library(sweep_${name} STATIC ${files} ${stamp})
  endif()
  set_target_properties(sweep_${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(sweep_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(sweep_${name} PUBLIC ${below} PRIVATE ${arg_USES})

  set(checks)
  foreach(file ${files})
    if(NOT file MATCHES "\\.h$")
      continue()
    endif()
    file(RELATIVE_PATH header ${CMAKE_CURRENT_SOURCE_DIR} ${file})
    set(check_file ${CMAKE_CURRENT_BINARY_DIR}/header_check/${header}.cpp)
    # Rewritten only when its text changes, so that a new configure compiles nothing again.
    file(CONFIGURE OUTPUT ${check_file} CONTENT "#include \"${header}\"\n#include \"${header}\"\n" @ONLY)
    list(APPEND checks ${check_file})
  endforeach()
  if(checks)
    add_library(sweep_${name}_headers OBJECT ${checks})
    target_link_libraries(sweep_${name}_headers PRIVATE sweep_${name} ${arg_USES})
    target_compile_options(sweep_${name}_headers PRIVATE -O0 -g0)
  endif()
endfunction()
