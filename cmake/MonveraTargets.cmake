# The project's warning flags and library kinds, set per target.
option(MONVERA_WERROR "Treat the project's warnings as errors" OFF)

function(monvera_enable_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${MONVERA_WERROR}>:-Werror>)
endfunction()

# A library of the toolkit-free part (run-time layer, design-time interface, component), as
# host programs get it: Monvera::<alias> in the build and in the installed package, its public
# headers in include/monvera.
#   monvera_add_portable_library(<target> <alias> SOURCES <files…> HEADERS <public headers…>)
function(monvera_add_portable_library target alias)
    cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    add_library(Monvera::${alias} ALIAS ${target})
    target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${CMAKE_CURRENT_SOURCE_DIR} FILES ${ARG_HEADERS})
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON EXPORT_NAME ${alias})
    monvera_enable_warnings(${target})
    install(TARGETS ${target} EXPORT MonveraTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/monvera COMPONENT development
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/monvera)
endfunction()

# Installs a manual page compressed with gzip -9n, as Debian policy wants (man reads it as it is);
# with a language, into that language's folder (de/man1).
#   monvera_install_manual_page(<page> <section> <component> [<language>])
function(monvera_install_manual_page page section component)
    get_filename_component(name ${page} NAME)
    set(language ${ARGV3})
    set(folder ${CMAKE_INSTALL_MANDIR})
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    if(language)
        set(folder ${CMAKE_INSTALL_MANDIR}/${language})
        set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${language}/${name}.gz)
        file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${language})
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${page})
    execute_process(COMMAND gzip -n -9 -c ${CMAKE_CURRENT_SOURCE_DIR}/${page} OUTPUT_FILE ${compressed}
        COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${compressed} DESTINATION ${folder}/man${section} COMPONENT ${component})
endfunction()
