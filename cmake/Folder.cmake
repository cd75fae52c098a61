# With CMAKE_UNITY_BUILD, which the sanitize preset sets, the sources of each folder are compiled as one.
# That makes its build and clang-tidy several times faster, and asks only that two files of one folder
# don't use the same file-local name. The release build still proves that each file stands alone.
function(quimbo_unite_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME name)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP "folder_${name}")
    endforeach()
endfunction()

# quimbo_folder(<target> <folder> [RECURSE] [USES <targets>...])
#
# One library of the sources in one folder. USES names what the folder may include.
function(quimbo_folder target folder)
    cmake_parse_arguments(ARG "RECURSE" "" "USES" ${ARGN})
    if(ARG_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    quimbo_unite_by_folder(${target} ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_USES})
endfunction()
