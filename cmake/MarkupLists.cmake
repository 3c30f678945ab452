# The name lists of the mark-up colouring are data files, compiled in: writes the source that holds
# them into the current build folder and names it in the variable OUT.
function(tarnbeck_markup_lists OUT)
    set(MARKUP_DATA ${CMAKE_SOURCE_DIR}/resources/markup)
    file(READ ${MARKUP_DATA}/html-elements.txt MARKUP_ELEMENTS)
    file(READ ${MARKUP_DATA}/html-attributes.txt MARKUP_ATTRIBUTES)
    file(READ ${MARKUP_DATA}/css-properties.txt MARKUP_PROPERTIES)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MARKUP_DATA}/html-elements.txt
                 ${MARKUP_DATA}/html-attributes.txt ${MARKUP_DATA}/css-properties.txt)
    set(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/MarkupListsData.cpp)
    configure_file(${CMAKE_SOURCE_DIR}/editor/core/MarkupListsData.cpp.in ${SOURCE} @ONLY)
    set(${OUT} ${SOURCE} PARENT_SCOPE)
endfunction()
