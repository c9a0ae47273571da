# What every target of the project is compiled with. Includes are written from the top of the tree.
add_library(KivoBase INTERFACE)
target_include_directories(KivoBase INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/include)
target_link_libraries(KivoBase INTERFACE Qt6::Widgets QCoro6::Coro nlohmann_json::nlohmann_json tl::expected)

# Programs, plugins and the resource bundle meet in one folder, as they do in a merchant's application.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# kivo_add_precompiled_header(<name> [LINKS <targets>...] [HEADERS <further headers>...])
function(kivo_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;HEADERS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE KivoBase ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${arg_HEADERS})
endfunction()

kivo_add_precompiled_header(KivoPrecompiled)

# kivo_add_component(<name> [LINKS <targets>...] [SOURCES <files>...])
# One folder of the project as a static library. Subfolders add their files with target_sources().
function(kivo_add_component name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;SOURCES;ENVIRONMENT")
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC KivoBase ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM KivoPrecompiled)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

# kivo_add_tests(<name> [LINKS <targets>...] SOURCES <files>... [ENVIRONMENT <variable=value>...])
# A test program. CTest runs each of its tests in a process of its own, because the SDK has state that
# lasts as long as the process.
function(kivo_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;SOURCES;ENVIRONMENT")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE KivoTestSupport ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM KivoTestPrecompiled)
    add_dependencies(${name} KivoSdkResourcesBundle KivoWebEngine)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 180 LABELS ${name})

    # gtest_discover_tests expands its PROPERTIES as a list more than once, so a second variable would reach
    # CTest as a property of its own name. A script that CTest reads after the discovered tests sets them all.
    if(arg_ENVIRONMENT)
        set(environmentScript ${CMAKE_CURRENT_BINARY_DIR}/${name}Environment.cmake)
        file(CONFIGURE OUTPUT ${environmentScript} @ONLY CONTENT
             "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${arg_ENVIRONMENT}]==])\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environmentScript})
    endif()
endfunction()
