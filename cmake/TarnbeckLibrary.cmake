# tarnbeck_library(<name> <folder> <sources...>)
# One library of the program, built into the program's one shared library (tarnbeck_program, see
# the top level). Its headers are included as "<folder>/Name.h" by its own code and by the libraries
# that link it, and by no other: the include folder it gives is a folder of the build holding only a
# link to <folder>, so an include that the link line does not allow is not found.
# The Qt-Core-only libraries (base and the <sub>_core ones) share the precompiled header of base,
# the others that of frame.
function(tarnbeck_library name folder)
    add_library(${name} OBJECT ${ARGN})
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})
    set_property(GLOBAL APPEND PROPERTY TARNBECK_PROGRAM_PARTS ${name})
    if(name STREQUAL "base" OR name STREQUAL "frame")
        target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/${name}/Precompiled.h)
    elseif(name MATCHES "_core$")
        target_precompile_headers(${name} REUSE_FROM base)
    else()
        target_precompile_headers(${name} REUSE_FROM frame)
    endif()
endfunction()
