# The installed CMake package: find_package(Monvera 1.0) and link Monvera::monvera.
include(CMakePackageConfigHelpers)

set(MONVERA_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Monvera)
install(EXPORT MonveraTargets NAMESPACE Monvera:: DESTINATION ${MONVERA_PACKAGE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/MonveraConfig.cmake.in
    ${PROJECT_BINARY_DIR}/MonveraConfig.cmake
    INSTALL_DESTINATION ${MONVERA_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MonveraConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MonveraConfig.cmake ${PROJECT_BINARY_DIR}/MonveraConfigVersion.cmake
    DESTINATION ${MONVERA_PACKAGE_DIR})
