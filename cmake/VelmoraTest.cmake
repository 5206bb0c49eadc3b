# velmora_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary; its main() creates the QApplication (offscreen by default).
function(velmora_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE velmora_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen\;VELMORA_PROGRAM_DIR=${VELMORA_PROGRAM_DIR}\;SDL_AUDIODRIVER=dummy"
               TIMEOUT 120)
endfunction()
