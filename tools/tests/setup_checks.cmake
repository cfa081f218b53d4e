# The checks that keep a fresh machine's set-up whole, each shown catching its fault.
#   cmake -DCHECK=pkgconfig -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P setup_checks.cmake
#       A pkg-config module whose libraries are all found configures; one that links a library
#       that is not installed fails the configure, naming the library.
#   cmake -DCHECK=audit -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -DBUILD_DIR=<build>
#         -DPACKAGE=<package> -DFILE_REGEX=<regex> [-DALSO_WITHOUT=<package>,...] -P setup_checks.cmake
#       The dependency audit of the build, given the install list without PACKAGE (and without the
#       packages of ALSO_WITHOUT, which would pull it in), fails naming PACKAGE and a file of it that
#       matches FILE_REGEX.

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

if(CHECK STREQUAL "pkgconfig")
  # A library folder holding one library, and two modules: one links it, one links a second that
  # is not there. An empty file is enough for the library search.
  file(WRITE "${WORK_DIR}/lib/libtarvelpresent.so" "")
  foreach(module IN ITEMS present absent)
    set(libs "-ltarvelpresent")
    if(module STREQUAL "absent")
      string(APPEND libs " -ltarvelabsent")
    endif()
    file(WRITE "${WORK_DIR}/pc/tarvel${module}.pc"
      "Name: tarvel${module}\nDescription: test module\nVersion: 1\nLibs: -L${WORK_DIR}/lib ${libs}\n")
  endforeach()
  file(WRITE "${WORK_DIR}/project/CMakeLists.txt" "
cmake_minimum_required(VERSION 3.22)
project(pkgconfig_check LANGUAGES NONE)
find_package(PkgConfig REQUIRED)
include(\"${SOURCE_DIR}/cmake/TarvelPkgConfig.cmake\")
tarvel_pkg_check_modules(M \${MODULE})
")
  foreach(module IN ITEMS present absent)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "PKG_CONFIG_LIBDIR=${WORK_DIR}/pc" "PKG_CONFIG_PATH="
        ${CMAKE_COMMAND} -S "${WORK_DIR}/project" -B "${WORK_DIR}/build-${module}" -DMODULE=tarvel${module}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(module STREQUAL "present" AND NOT rc EQUAL 0)
      message(FATAL_ERROR "A module whose libraries are all found failed the configure:\n${out}")
    endif()
    if(module STREQUAL "absent")
      if(rc EQUAL 0)
        message(FATAL_ERROR "A module linking a library that is not installed passed the configure:\n${out}")
      endif()
      if(NOT out MATCHES "module tarvelabsent links libraries that are not installed"
         OR NOT out MATCHES "-ltarvelabsent: no libtarvelabsent\\.so" OR out MATCHES "-ltarvelpresent:")
        message(FATAL_ERROR "The configure failed without naming the missing library alone:\n${out}")
      endif()
    endif()
  endforeach()

elseif(CHECK STREQUAL "audit")
  execute_process(COMMAND "${SOURCE_DIR}/scripts/install-deps.sh" --list
    OUTPUT_VARIABLE list RESULT_VARIABLE rc)
  string(REGEX REPLACE "\n$" "" list "${list}")
  string(REPLACE "\n" ";" list "${list}")
  list(FIND list "${PACKAGE}" at)
  if(NOT rc EQUAL 0 OR at LESS 0)
    message(FATAL_ERROR "The install list does not name ${PACKAGE}: ${list}")
  endif()
  list(REMOVE_ITEM list "${PACKAGE}")
  if(ALSO_WITHOUT)
    string(REPLACE "," ";" also "${ALSO_WITHOUT}")
    list(REMOVE_ITEM list ${also})
  endif()
  list(JOIN list "\n" text)
  file(WRITE "${WORK_DIR}/packages" "${text}\n")
  execute_process(COMMAND "${SOURCE_DIR}/scripts/audit-deps.sh" --packages "${WORK_DIR}/packages" "${BUILD_DIR}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" package_regex "${PACKAGE}")
  if(NOT rc EQUAL 1 OR NOT out MATCHES "\n  ${package_regex}: [^\n]*${FILE_REGEX}")
    message(FATAL_ERROR "The audit of an install list without ${PACKAGE} (exit ${rc}) did not name it:\n${out}")
  endif()

else()
  message(FATAL_ERROR "CHECK must be pkgconfig or audit")
endif()
