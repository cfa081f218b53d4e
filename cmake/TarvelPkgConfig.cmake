# pkg-config modules whose libraries are checked at configure time.
#
#   tarvel_pkg_check_modules(<PREFIX> <module>...)
#       pkg_check_modules(<PREFIX> REQUIRED IMPORTED_TARGET <module>...), whose results and target
#       PkgConfig::<PREFIX> it leaves as they are, then fails the configure, naming the library,
#       when a library the modules link (a -l of their Libs) is not found. CMake's module keeps
#       such a library as a bare name in <PREFIX>_LINK_LIBRARIES: the configure would pass and the
#       link fail with "cannot find -l<name>", far from the package that is missing.
#
# Expects find_package(PkgConfig REQUIRED) to have run.

function(_tarvel_pkg_check_libraries prefix modules)
  set(missing "")
  foreach(lib IN LISTS ${prefix}_LINK_LIBRARIES)
    # A library found is an absolute path; a bare name is one that was not.
    if(NOT lib MATCHES "^-" AND NOT (IS_ABSOLUTE "${lib}" AND EXISTS "${lib}"))
      list(APPEND missing "${lib}")
    endif()
  endforeach()
  if(missing)
    set(names "")
    foreach(lib IN LISTS missing)
      string(APPEND names "\n  -l${lib}: no lib${lib}.so or lib${lib}.a in the linker's search path")
    endforeach()
    list(JOIN modules " " modules)
    message(FATAL_ERROR "The pkg-config module ${modules} links libraries that are not installed:${names}\n"
      "Install the development package of each library (scripts/install-deps.sh lists the packages "
      "the build needs) and configure again.")
  endif()
endfunction()

macro(tarvel_pkg_check_modules prefix)
  pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET ${ARGN})
  _tarvel_pkg_check_libraries(${prefix} "${ARGN}")
endmacro()
