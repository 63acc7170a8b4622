# Adds a GoogleTest executable with the project's warnings and registers its tests with CTest.
include(GoogleTest)

function(monvera_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} monvera_test_support GTest::gtest_main)
    monvera_enable_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
endfunction()
