# The name lists of the mark-up colouring are data files, compiled in: writes the source that holds
# them into the current build folder and names it in the variable OUT.
function(tarnbeck_markup_lists OUT)
    set(MARKUP_DATA ${CMAKE_SOURCE_DIR}/resources/markup)
    file(READ ${MARKUP_DATA}/html-elements.txt MARKUP_ELEMENTS)
    file(READ ${MARKUP_DATA}/html-attributes.txt MARKUP_ATTRIBUTES)
    file(READ ${MARKUP_DATA}/css-properties.txt MARKUP_PROPERTIES)
    file(READ ${MARKUP_DATA}/html-element-attributes.txt MARKUP_ELEMENT_ATTRIBUTES)
    file(READ ${MARKUP_DATA}/html-attribute-values.txt MARKUP_ATTRIBUTE_VALUES)
    file(READ ${MARKUP_DATA}/css-keywords.txt MARKUP_CSS_KEYWORDS)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MARKUP_DATA}/html-elements.txt
                 ${MARKUP_DATA}/html-attributes.txt ${MARKUP_DATA}/css-properties.txt
                 ${MARKUP_DATA}/html-element-attributes.txt ${MARKUP_DATA}/html-attribute-values.txt
                 ${MARKUP_DATA}/css-keywords.txt)
    set(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/MarkupListsData.cpp)
    configure_file(${CMAKE_SOURCE_DIR}/editor/core/MarkupListsData.cpp.in ${SOURCE} @ONLY)
    set(${OUT} ${SOURCE} PARENT_SCOPE)
endfunction()
