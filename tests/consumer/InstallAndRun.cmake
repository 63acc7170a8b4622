# Installs the build into a fresh prefix, builds the console host against the installed
# package and checks what it prints, with the compiler and flags the package was built with
# (a sanitizer build needs them in the host too). Run by CTest:
#   cmake -DBUILD_DIR=… -DSOURCE_DIR=… -DWORK_DIR=… [-DCXX_COMPILER=…] [-DCXX_FLAGS=…] [-DWITH_CLI=ON]
#         -P InstallAndRun.cmake
foreach(variable BUILD_DIR SOURCE_DIR WORK_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Failed (${result}): ${ARGN}\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
set(compiler_options)
if(CXX_COMPILER)
    list(APPEND compiler_options -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
endif()
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -DCMAKE_PREFIX_PATH=${prefix} ${compiler_options}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/monvera_console_host 100)
if(NOT output STREQUAL "100,00 DEM = 51,13 EUR\n")
    message(FATAL_ERROR "Unexpected output: '${output}'")
endif()
message(STATUS "The installed package builds a host program: ${output}")

# The same host from a plain compiler command with pkg-config's flags, as a Makefile would.
file(GLOB_RECURSE pc_files ${prefix}/*/monvera.pc)
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir ${pc_file} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
run(pkg-config --cflags --libs monvera)
separate_arguments(pc_flags UNIX_COMMAND "${output}")
separate_arguments(extra_flags UNIX_COMMAND "${CXX_FLAGS}")
if(NOT CXX_COMPILER)
    set(CXX_COMPILER c++)
endif()
run(${CXX_COMPILER} ${extra_flags} ${SOURCE_DIR}/ConsoleHost.cpp ${pc_flags} -o ${WORK_DIR}/pkg-config-host)
run(${WORK_DIR}/pkg-config-host 100)
if(NOT output STREQUAL "100,00 DEM = 51,13 EUR\n")
    message(FATAL_ERROR "The pkg-config host printed '${output}'")
endif()

# The command-line program comes with its manual page and completion.
if(WITH_CLI)
    foreach(installed bin/monvera share/man/man1/monvera.1.gz share/man/de/man1/monvera.1.gz
            share/bash-completion/completions/monvera share/locale/hr/LC_MESSAGES/monvera.mo)
        if(NOT EXISTS ${prefix}/${installed})
            message(FATAL_ERROR "Not installed: ${installed}")
        endif()
    endforeach()
    run(${prefix}/bin/monvera -f DEM -t EUR 100)
    if(NOT output STREQUAL "51,13\n")
        message(FATAL_ERROR "The installed monvera printed '${output}'")
    endif()
    # It finds its catalogues beside itself, wherever the prefix lies.
    run(${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES LANG=hr_HR.UTF-8
        ${prefix}/bin/monvera --help)
    if(NOT output MATCHES "Uporaba: monvera")
        message(FATAL_ERROR "The installed monvera did not speak Croatian: '${output}'")
    endif()
endif()
