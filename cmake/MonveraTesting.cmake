# Adds a GoogleTest executable with the project's warnings and registers its tests with CTest.
include(GoogleTest)

function(monvera_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} monvera_test_support GTest::gtest_main)
    monvera_enable_warnings(${name})
    if(EMSCRIPTEN)
        target_link_options(${name} PRIVATE ${MONVERA_NODE_PROGRAM_LINK_OPTIONS})
    endif()
    # Cross-built suites are listed when the tests run (under the emulator), never while building.
    if(CMAKE_CROSSCOMPILING)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
    endif()
endfunction()

# Adds a Qt Test executable run by CTest on the offscreen platform. Extra environment
# entries (such as a locale) follow ENVIRONMENT.
function(monvera_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} monvera_qt_test_support Qt6::Test)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    monvera_enable_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}"
        TIMEOUT 120)
endfunction()
