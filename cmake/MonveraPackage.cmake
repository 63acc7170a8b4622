# The installed CMake package: find_package(Monvera 1.0) and link Monvera::monvera.
include(CMakePackageConfigHelpers)

set(MONVERA_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Monvera)
install(EXPORT MonveraTargets NAMESPACE Monvera:: DESTINATION ${MONVERA_PACKAGE_DIR} COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/MonveraConfig.cmake.in
    ${PROJECT_BINARY_DIR}/MonveraConfig.cmake
    INSTALL_DESTINATION ${MONVERA_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MonveraConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MonveraConfig.cmake ${PROJECT_BINARY_DIR}/MonveraConfigVersion.cmake
    DESTINATION ${MONVERA_PACKAGE_DIR} COMPONENT development)

# The same for pkg-config (a Makefile or Meson host): monvera.pc, generated from the targets'
# installed include folder and library names. Its prefix is found from where the file lies, so
# it stays right wherever `cmake --install --prefix` puts it.
set(MONVERA_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH pc_to_prefix /prefix/${MONVERA_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/monvera.pc CONTENT "\
prefix=\${pcfiledir}/${pc_to_prefix}
libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}
includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}/monvera

Name: Monvera
Description: ${PROJECT_DESCRIPTION}: the conversion component TMonvera
Version: ${PROJECT_VERSION}
Cflags: -I\${includedir} -std=c++20
Libs: -L\${libdir} -l$<TARGET_LINKER_FILE_BASE_NAME:monvera_component> \
-l$<TARGET_LINKER_FILE_BASE_NAME:monvera_designtime> -l$<TARGET_LINKER_FILE_BASE_NAME:monvera_runtime>
")
install(FILES ${PROJECT_BINARY_DIR}/monvera.pc DESTINATION ${MONVERA_PKGCONFIG_DIR} COMPONENT development)
