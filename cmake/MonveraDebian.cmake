# Debian packages through CPack (scripts/package.sh): "monvera" with the programs, their
# manual pages and the desktop files, "libmonvera-dev" with the headers, the static
# libraries, the CMake package and monvera.pc, and, where they are built, the database
# extensions "postgresql-NN-monvera" and "libsqlite3-mod-monvera". Each carries Debian's copyright file and a
# changelog where Debian policy puts them.
set(MONVERA_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MONVERA_DEBIAN_DIR}/changelog)
# gzip -n: no name or time stamp inside, so the same changelog gives the same bytes.
execute_process(COMMAND gzip -n -9 -c ${MONVERA_DEBIAN_DIR}/changelog
    OUTPUT_FILE ${PROJECT_BINARY_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)

set(monvera_components programs development)
set(monvera_packages monvera libmonvera-dev)
if(MONVERA_BUILD_POSTGRESQL)
    list(APPEND monvera_components postgresql)
    list(APPEND monvera_packages postgresql-${MONVERA_POSTGRESQL_MAJOR}-monvera)
endif()
if(MONVERA_BUILD_SQLITE)
    list(APPEND monvera_components sqlite)
    list(APPEND monvera_packages libsqlite3-mod-monvera)
endif()
foreach(component package IN ZIP_LISTS monvera_components monvera_packages)
    install(FILES ${MONVERA_DEBIAN_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
# Left at CPack's default, so that the first line of each package's own description is its
# synopsis (CPack prepends any other summary to every package).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_PACKAGE_NAME monvera)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${MONVERA_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${MONVERA_MAKER_NAME} <${MONVERA_MAKER_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${MONVERA_MAKER_WEB}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${monvera_components})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME monvera)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "convert amounts between the euro and its former currencies
Monvera converts amounts between the euro and the national currencies it
replaced (DEM, FRF, ITL and the others) at the official fixed rates.

This package holds the desktop demo program Project1, which converts as you
type, and the command-line program monvera, which converts lists of amounts
and columns of CSV files in bulk, rounded exactly as Council Regulation (EC)
No 1103/97 requires.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libmonvera-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libstdc++-12-dev")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "euro conversion component TMonvera (development files)
Monvera converts amounts between the euro and the national currencies it
replaced at the official fixed rates.

This package holds the non-visual conversion component TMonvera as static
libraries with their headers, for C++ programs built with CMake
(find_package(Monvera)) or pkg-config (monvera.pc). It depends on the C++
standard library only.")

set(CPACK_DEBIAN_POSTGRESQL_PACKAGE_NAME postgresql-${MONVERA_POSTGRESQL_MAJOR}-monvera)
set(CPACK_DEBIAN_POSTGRESQL_PACKAGE_SECTION database)
set(CPACK_DEBIAN_POSTGRESQL_PACKAGE_DEPENDS "postgresql-${MONVERA_POSTGRESQL_MAJOR}")
set(CPACK_DEBIAN_POSTGRESQL_DESCRIPTION "exact euro conversion for PostgreSQL ${MONVERA_POSTGRESQL_MAJOR}
Monvera converts amounts between the euro and the national currencies it
replaced (DEM, FRF, ITL and the others) at the official fixed rates.

This package holds the PostgreSQL extension monvera (CREATE EXTENSION
monvera): monvera_convert() converts numeric or text amounts exactly, rounded
as Council Regulation (EC) No 1103/97 requires, and monvera_currencies() lists
the currencies with their rates.")

set(CPACK_DEBIAN_SQLITE_PACKAGE_NAME libsqlite3-mod-monvera)
set(CPACK_DEBIAN_SQLITE_PACKAGE_SECTION database)
set(CPACK_DEBIAN_SQLITE_PACKAGE_DEPENDS "libsqlite3-0 (>= 3.31)")
set(CPACK_DEBIAN_SQLITE_DESCRIPTION "exact euro conversion for SQLite
Monvera converts amounts between the euro and the national currencies it
replaced (DEM, FRF, ITL and the others) at the official fixed rates.

This package holds the SQLite loadable extension mod_monvera (.load
mod_monvera): monvera_convert() converts amounts exactly, rounded as Council
Regulation (EC) No 1103/97 requires, and the table monvera_currencies lists
the currencies with their rates.")

include(CPack)
