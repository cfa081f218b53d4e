# Building what a program ships in its program folder from the text sources of data/<program>/.
#
# A program's database passwords are defined once, in a passwords file of its data folder
# (data/<program>/passwords.txt: lines "key=value", '#' comment lines). From that one file
#   - tarvel_ship_database keys each shipped database with the password of its key,
#   - tarvel_write_passwords writes the program folder's "passwords.conf" (mode 0600),
#   - tarvel_passwords_header generates the header with the program's compiled-in defaults.
# The tools read the passwords from the file; no password appears on a command line or in a log.
#
# Functions:
#
#   tarvel_ship_database(TARGET <target> OUTPUT <dir>/<file name> SQL <source.sql>
#                        [PASSWORDS <passwords.txt> PASSWORD_KEY <key>])
#       Builds the database file OUTPUT from the SQL text (replacing it whenever the SQL, the
#       passwords or the tool change); keyed with the password of PASSWORD_KEY, or a plain file
#       when no key is given. TARGET (created as an ALL custom target when missing) depends on it.
#
#   tarvel_ship_files(TARGET <target> OUTPUT_DIR <dir> SOURCE_DIR <dir> FILES <path>...)
#       Copies each of FILES (relative to SOURCE_DIR) into OUTPUT_DIR under its file name, again
#       whenever it changes: help pages, pictures, report templates. TARGET (created as an ALL
#       custom target when missing) depends on the copies.
#
#   tarvel_ship_picture(TARGET <target> OUTPUT <dir>/<file name> SVG <source.svg>
#                       WIDTH <pixels> HEIGHT <pixels>)
#       Draws the SVG picture into the image OUTPUT (its format by its extension: a program
#       ships some pictures under image names of its own, "Schedvdc.jpg"), again whenever the
#       SVG or the tool change.
#
#   tarvel_ship_animation(TARGET <target> OUTPUT <dir>/<file name>.avi SVG <source.svg>
#                         WIDTH <pixels> HEIGHT <pixels> FRAMES <n> FRAME_MS <ms>)
#       Draws the SVG picture turned a little more on each of FRAMES frames into the AVI clip
#       OUTPUT, FRAME_MS milliseconds a frame, again whenever the SVG or the tool change.
#   tarvel_ship_sound(TARGET <target> OUTPUT <dir>/<file name> SOURCE <source.txt>)
#       Writes the sound OUTPUT from its text description: a wave effect for ".wav", a MIDI piece
#       for ".mid" (tools/mksound), again whenever the text or the tool change.
#
#   tarvel_write_passwords(TARGET <target> OUTPUT <dir>/passwords.conf PASSWORDS <passwords.txt>)
#       Writes the program folder's passwords file, readable and writable by its owner only.
#
#   tarvel_passwords_header(TARGET <library or executable> NAMESPACE <ns> PASSWORDS <passwords.txt>
#                           [HEADER <file name>])
#       Generates, at configure time, HEADER (default "default_passwords.h") declaring
#       `inline std::map<std::string, std::string> <ns>::defaultPasswords()` with the file's
#       key/value pairs, and puts its folder on TARGET's include path (PUBLIC). Pass the result to
#       program::Passwords::load(app_path, <ns>::defaultPasswords()).
#
# Password values may use printable ASCII other than blank, ';', '[', ']', '\' and '"'.

function(_tarvel_data_attach target output)
  if(NOT TARGET ${target})
    add_custom_target(${target} ALL)
  endif()
  get_filename_component(name "${output}" NAME)
  string(MAKE_C_IDENTIFIER "${target}__${name}" sub)
  set(base "${sub}")
  set(n 1)
  while(TARGET ${sub})
    math(EXPR n "${n} + 1")
    set(sub "${base}_${n}")
  endwhile()
  add_custom_target(${sub} DEPENDS "${output}")
  add_dependencies(${target} ${sub})
endfunction()

function(tarvel_ship_database)
  cmake_parse_arguments(A "" "TARGET;OUTPUT;SQL;PASSWORDS;PASSWORD_KEY" "" ${ARGN})
  if(NOT A_TARGET OR NOT A_OUTPUT OR NOT A_SQL)
    message(FATAL_ERROR "tarvel_ship_database: TARGET, OUTPUT and SQL are required")
  endif()
  get_filename_component(sql "${A_SQL}" ABSOLUTE)
  get_filename_component(out "${A_OUTPUT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_filename_component(outdir "${out}" DIRECTORY)
  get_filename_component(name "${out}" NAME)
  set(args database "${sql}" "${out}")
  set(deps mkdb "${sql}")
  if(A_PASSWORD_KEY)
    if(NOT A_PASSWORDS)
      message(FATAL_ERROR "tarvel_ship_database: PASSWORD_KEY needs PASSWORDS")
    endif()
    get_filename_component(pw "${A_PASSWORDS}" ABSOLUTE)
    list(APPEND args "${pw}" "${A_PASSWORD_KEY}")
    list(APPEND deps "${pw}")
  endif()
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${outdir}"
    COMMAND mkdb ${args}
    DEPENDS ${deps}
    COMMENT "Building database ${name}"
    VERBATIM)
  _tarvel_data_attach(${A_TARGET} "${out}")
endfunction()

function(tarvel_ship_files)
  cmake_parse_arguments(A "" "TARGET;OUTPUT_DIR;SOURCE_DIR" "FILES" ${ARGN})
  if(NOT A_TARGET OR NOT A_OUTPUT_DIR OR NOT A_SOURCE_DIR)
    message(FATAL_ERROR "tarvel_ship_files: TARGET, OUTPUT_DIR and SOURCE_DIR are required")
  endif()
  get_filename_component(outdir "${A_OUTPUT_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  foreach(f IN LISTS A_FILES)
    get_filename_component(src "${f}" ABSOLUTE BASE_DIR "${A_SOURCE_DIR}")
    get_filename_component(name "${f}" NAME)
    add_custom_command(OUTPUT "${outdir}/${name}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${outdir}"
      COMMAND ${CMAKE_COMMAND} -E copy "${src}" "${outdir}/${name}"
      DEPENDS "${src}"
      VERBATIM)
    _tarvel_data_attach(${A_TARGET} "${outdir}/${name}")
  endforeach()
endfunction()

# Makes OUTPUT with `<tool> <source> <OUTPUT> <further arguments>` (its folder first), again whenever
# the source or the tool change, and makes TARGET depend on it.
function(_tarvel_generate target output tool source comment)
  get_filename_component(src "${source}" ABSOLUTE)
  get_filename_component(out "${output}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_filename_component(outdir "${out}" DIRECTORY)
  get_filename_component(name "${out}" NAME)
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${outdir}"
    COMMAND ${tool} "${src}" "${out}" ${ARGN}
    DEPENDS ${tool} "${src}"
    COMMENT "${comment} ${name}"
    VERBATIM)
  _tarvel_data_attach(${target} "${out}")
endfunction()

function(tarvel_ship_picture)
  cmake_parse_arguments(A "" "TARGET;OUTPUT;SVG;WIDTH;HEIGHT" "" ${ARGN})
  if(NOT A_TARGET OR NOT A_OUTPUT OR NOT A_SVG OR NOT A_WIDTH OR NOT A_HEIGHT)
    message(FATAL_ERROR "tarvel_ship_picture: TARGET, OUTPUT, SVG, WIDTH and HEIGHT are required")
  endif()
  _tarvel_generate(${A_TARGET} "${A_OUTPUT}" mkpicture "${A_SVG}" "Drawing picture" ${A_WIDTH} ${A_HEIGHT})
endfunction()

function(tarvel_ship_sound)
  cmake_parse_arguments(A "" "TARGET;OUTPUT;SOURCE" "" ${ARGN})
  if(NOT A_TARGET OR NOT A_OUTPUT OR NOT A_SOURCE)
    message(FATAL_ERROR "tarvel_ship_sound: TARGET, OUTPUT and SOURCE are required")
  endif()
  _tarvel_generate(${A_TARGET} "${A_OUTPUT}" mksound "${A_SOURCE}" "Writing sound")
endfunction()

function(tarvel_ship_animation)
  cmake_parse_arguments(A "" "TARGET;OUTPUT;SVG;WIDTH;HEIGHT;FRAMES;FRAME_MS" "" ${ARGN})
  if(NOT A_TARGET OR NOT A_OUTPUT OR NOT A_SVG OR NOT A_WIDTH OR NOT A_HEIGHT OR NOT A_FRAMES OR NOT A_FRAME_MS)
    message(FATAL_ERROR "tarvel_ship_animation: TARGET, OUTPUT, SVG, WIDTH, HEIGHT, FRAMES and FRAME_MS are required")
  endif()
  _tarvel_generate(${A_TARGET} "${A_OUTPUT}" mkanimation "${A_SVG}" "Drawing animation" ${A_WIDTH} ${A_HEIGHT}
    ${A_FRAMES} ${A_FRAME_MS})
endfunction()

function(tarvel_write_passwords)
  cmake_parse_arguments(A "" "TARGET;OUTPUT;PASSWORDS" "" ${ARGN})
  if(NOT A_TARGET OR NOT A_OUTPUT OR NOT A_PASSWORDS)
    message(FATAL_ERROR "tarvel_write_passwords: TARGET, OUTPUT and PASSWORDS are required")
  endif()
  get_filename_component(pw "${A_PASSWORDS}" ABSOLUTE)
  get_filename_component(out "${A_OUTPUT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_filename_component(outdir "${out}" DIRECTORY)
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${outdir}"
    COMMAND mkdb passwords "${pw}" "${out}"
    DEPENDS mkdb "${pw}"
    COMMENT "Writing the passwords file of ${outdir}"
    VERBATIM)
  _tarvel_data_attach(${A_TARGET} "${out}")
endfunction()

# Reads a passwords file into the lists <prefix>_KEYS and <prefix>_VALUES, trimming blanks around
# keys and values and skipping comment, blank and malformed lines, as program::Passwords::parse does.
function(_tarvel_read_passwords file prefix)
  file(READ "${file}" text)
  # These would break CMake's lists; the file may not hold them even in comments.
  if(text MATCHES "[];[]")
    message(FATAL_ERROR "${file}: the passwords file may not contain ';', '[' or ']'")
  endif()
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(keys "")
  set(values "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(FIND "${line}" "=" eq)
    if(eq LESS 1)
      continue()
    endif()
    string(SUBSTRING "${line}" 0 ${eq} key)
    math(EXPR from "${eq} + 1")
    string(SUBSTRING "${line}" ${from} -1 value)
    string(STRIP "${key}" key)
    string(STRIP "${value}" value)
    if(key STREQUAL "")
      continue()
    endif()
    if(value MATCHES "[^!-~]" OR value MATCHES "[\"\\\\]")
      message(FATAL_ERROR "${file}: the password of '${key}' holds a blank, a quote, a backslash or a character outside printable ASCII")
    endif()
    list(FIND keys "${key}" at)
    if(at GREATER_EQUAL 0)
      list(REMOVE_AT keys ${at})
      list(REMOVE_AT values ${at})
    endif()
    list(APPEND keys "${key}")
    list(APPEND values "${value}")
  endforeach()
  set(${prefix}_KEYS "${keys}" PARENT_SCOPE)
  set(${prefix}_VALUES "${values}" PARENT_SCOPE)
endfunction()

function(tarvel_passwords_header)
  cmake_parse_arguments(A "" "TARGET;NAMESPACE;PASSWORDS;HEADER" "" ${ARGN})
  if(NOT A_TARGET OR NOT A_NAMESPACE OR NOT A_PASSWORDS)
    message(FATAL_ERROR "tarvel_passwords_header: TARGET, NAMESPACE and PASSWORDS are required")
  endif()
  if(NOT A_HEADER)
    set(A_HEADER default_passwords.h)
  endif()
  get_filename_component(pw "${A_PASSWORDS}" ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${pw}")
  _tarvel_read_passwords("${pw}" P)
  set(body "")
  foreach(key value IN ZIP_LISTS P_KEYS P_VALUES)
    string(APPEND body "        {\"${key}\", \"${value}\"},\n")
  endforeach()
  set(content "#pragma once
// Generated by the build from
//   ${pw}
// The passwords the shipped databases carry: the defaults of the program's password settings.
// Never show, print or log them.

#include <map>
#include <string>

namespace ${A_NAMESPACE} {

inline std::map<std::string, std::string> defaultPasswords() {
    return {
${body}    };
}

} // namespace ${A_NAMESPACE}
")
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${A_TARGET}_generated")
  set(header "${dir}/${A_HEADER}")
  set(old "")
  if(EXISTS "${header}")
    file(READ "${header}" old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE "${header}" "${content}")
  endif()
  target_include_directories(${A_TARGET} PUBLIC "${dir}")
endfunction()
