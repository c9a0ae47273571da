# What find_package(KivoSdk) finds after an installation.
include(CMakePackageConfigHelpers)

set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/KivoSdk)
install(TARGETS KivoSdk EXPORT KivoSdkTargets)
install(EXPORT KivoSdkTargets NAMESPACE KivoSdk:: DESTINATION ${package_directory})

write_basic_package_version_file(KivoSdkConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/KivoSdkConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/KivoSdkConfigVersion.cmake
    DESTINATION ${package_directory})
