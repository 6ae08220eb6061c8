# airtime_library(NAME DIRS dir... [PUBLIC_LINKS ...] [PRIVATE_LINKS ...])
# Builds one library from every .cpp below the given source folders. A library whose folders
# hold no sources yet becomes an interface library, so the link graph stays the same as code
# arrives.
function(airtime_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
        target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LINKS})
    endif()
endfunction()

# airtime_test(NAME LABEL label DIRS dir... LINKS ...)
# One GoogleTest executable per library; every .cpp below the folders is a test source.
function(airtime_test name)
    cmake_parse_arguments(ARG "" "LABEL" "DIRS;LINKS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE airtime_test_support ${ARG_LINKS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 120
        ENVIRONMENT "AIRTIME_ASSETS_DIR=${AIRTIME_ASSETS_DIR}")
endfunction()
