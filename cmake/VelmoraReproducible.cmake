# Reproducible builds. The programs hold no time: Qt's resource compiler writes the format that
# stores no file times (VELMORA_RCC_OPTIONS, for AUTORCC and qt_add_resources alike), and no
# other rule of the build writes a time. The one time in the output, that of the Debian
# package's members, is SOURCE_DATE_EPOCH. A caller's SOURCE_DATE_EPOCH is kept; without one it
# is the last commit's time, or, in a source tree that is not a git checkout (a release
# tarball), the date of the release in packaging/changelog.in. Only cpack takes it
# (cmake/VelmoraPackage.cmake): kept out of the build's rules, a new commit re-runs none of them.
set(VELMORA_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(NOT VELMORA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  set(VELMORA_SOURCE_DATE_EPOCH "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                    RESULT_VARIABLE status)
    # Only the project's own checkout: a tarball unpacked inside another repository takes the
    # changelog's date, not that repository's last commit.
    if(status EQUAL 0 AND top)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${PROJECT_SOURCE_DIR}" source)
      if(top STREQUAL source)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE VELMORA_SOURCE_DATE_EPOCH
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      endif()
    endif()
  endif()
  if(NOT VELMORA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog.in trailer REGEX "^ -- .*  ")
    list(GET trailer 0 trailer)
    string(REGEX REPLACE "^ -- .*  " "" release_date "${trailer}")
    execute_process(COMMAND date -u -d "${release_date}" +%s
                    OUTPUT_VARIABLE VELMORA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT VELMORA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
      message(FATAL_ERROR "Cannot read the release date '${release_date}' of "
                          "packaging/changelog.in: set SOURCE_DATE_EPOCH")
    endif()
  endif()
endif()
message(STATUS "SOURCE_DATE_EPOCH for this build: ${VELMORA_SOURCE_DATE_EPOCH}")

# Format version 1 of the resource data has no modification times (later versions store each
# file's); Qt reads every version.
set(VELMORA_RCC_OPTIONS --format-version 1)
set(CMAKE_AUTORCC_OPTIONS ${VELMORA_RCC_OPTIONS})
# Paths of the source tree do not reach the programs (assertion messages name files from the
# root of the tree), so two checkouts in different folders build the same programs.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
