# tarnbeck_library(<name> <folder> <sources...>)
# One library of the program, built into the program's one shared library (tarnbeck_program, see
# the top level). Its headers are included as "<folder>/Name.h" by its own code and by the libraries
# that link it, and by no other: the include folder it gives is a folder of the build holding only a
# link to <folder>, so an include that the link line does not allow is not found.
# The Qt-Core-only libraries (base and the <sub>_core ones) share the precompiled header of base,
# the others that of frame.
function(tarnbeck_library name folder)
    add_library(${name} OBJECT ${ARGN})
    tarnbeck_include_links(${name} PUBLIC ${folder})
    set_property(GLOBAL APPEND PROPERTY TARNBECK_PROGRAM_PARTS ${name})
    if(name STREQUAL "base" OR name STREQUAL "frame")
        target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/${name}/Precompiled.h)
    elseif(name MATCHES "_core$")
        target_precompile_headers(${name} REUSE_FROM base)
    else()
        target_precompile_headers(${name} REUSE_FROM frame)
    endif()
endfunction()

# tarnbeck_include_links(<target> <PUBLIC|PRIVATE> <paths...>)
# Gives <target> an include folder of the build, include/<target>, holding links to the given folders
# and files of the source tree (by their paths in it) and nothing else.
function(tarnbeck_include_links name scope)
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    foreach(seen ${ARGN})
        get_filename_component(parent ${root}/${seen} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${seen} ${root}/${seen} SYMBOLIC)
    endforeach()
    target_include_directories(${name} ${scope} ${root})
endfunction()
