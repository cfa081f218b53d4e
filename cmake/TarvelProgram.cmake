# tarvel_program(<name> [PASSWORDS] ROOMS <room>...)
#   The targets every program of the suite has: <name>_core (plain C++, no widgets, its files
#   included by their path from the repository root), <name>_gui (the windows) and the executable
#   <name> in its program folder ${CMAKE_BINARY_DIR}/<name>. Sets <NAME>_DIR, <NAME>_DATA
#   (data/<name>) and, with PASSWORDS, <NAME>_PASSWORDS and the header of the built-in passwords
#   <name>_default_passwords.h; then adds each room, which adds its own sources and tests, and
#   the program's data.cmake, which ships the program folder's files. A macro: the variables are
#   the calling program's.
macro(tarvel_program name)
  cmake_parse_arguments(_TP "PASSWORDS" "" "ROOMS" ${ARGN})
  string(TOUPPER ${name} _tp_upper)
  set(${_tp_upper}_DIR ${CMAKE_BINARY_DIR}/${name})
  set(${_tp_upper}_DATA ${PROJECT_SOURCE_DIR}/data/${name})

  add_library(${name}_core STATIC)
  target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR})
  if(_TP_PASSWORDS)
    set(${_tp_upper}_PASSWORDS ${${_tp_upper}_DATA}/passwords.txt)
    tarvel_passwords_header(TARGET ${name}_core NAMESPACE ${name} PASSWORDS ${${_tp_upper}_PASSWORDS}
      HEADER ${name}_default_passwords.h)
  endif()

  add_library(${name}_gui STATIC)
  target_link_libraries(${name}_gui PUBLIC ${name}_core)

  add_executable(${name} app/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_gui)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${${_tp_upper}_DIR})

  foreach(_tp_room IN LISTS _TP_ROOMS)
    add_subdirectory(${_tp_room})
  endforeach()
  include(${CMAKE_CURRENT_SOURCE_DIR}/data.cmake)
endmacro()
