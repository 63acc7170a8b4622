# The WebAssembly build (emscripten, scripts/web.sh): the same sources, their C++ exceptions
# on in every compile and link (emscripten leaves them off), and test programs that run under
# node with the real file system, one self-contained .js each. The exceptions are
# WebAssembly's own (node 17 and later, every current browser): emscripten's older kind routes
# every call that may throw through JavaScript, which made the records three times slower.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# For a program that CTest runs under node: its exit code is main's, files are the machine's,
# and the .wasm is inside the .js (node 18 and later cannot fetch a separate one from a path).
set(MONVERA_NODE_PROGRAM_LINK_OPTIONS -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -sNODERAWFS=1)

# The sources of libraries, as absolute paths, for a program that compiles them afresh with
# flags of its own (the page's core, compiled for size), and the folders they include from.
function(monvera_library_sources sources_var includes_var)
    set(sources)
    set(includes)
    foreach(library ${ARGN})
        get_target_property(library_sources ${library} SOURCES)
        get_target_property(folder ${library} SOURCE_DIR)
        foreach(source ${library_sources})
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
            list(APPEND sources ${source})
        endforeach()
        list(APPEND includes $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
    endforeach()
    set(${sources_var} ${sources} PARENT_SCOPE)
    set(${includes_var} ${includes} PARENT_SCOPE)
endfunction()
