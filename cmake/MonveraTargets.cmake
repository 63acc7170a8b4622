# The project's warning flags and library kinds, set per target.
function(monvera_enable_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# A library of the toolkit-free part (run-time layer, design-time interface, component): its
# headers are public from its folder in the build tree and from include/monvera when installed.
function(monvera_add_portable_library target alias)
    add_library(${target} STATIC ${ARGN})
    add_library(Monvera::${alias} ALIAS ${target})
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/monvera>
    )
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    monvera_enable_warnings(${target})
endfunction()
