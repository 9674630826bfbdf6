# add_layer(<name> [USES <layer>...] [HIDES <library>...] [EXCEPT <file>...])
#
# Makes a library of all sources below the current folder. Includes are written from src/ down, but a layer's include
# path holds a link to its own folder only: a header of a layer that it does not use is not found. HIDES names
# third-party libraries that the layers above must not see.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HIDES;EXCEPT")

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp)
    list(REMOVE_ITEM sources "" ${arg_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()
