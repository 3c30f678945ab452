# tarnbeck_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI])
# Every test links the program's shared library (tarnbeck_program); a library of the program named in
# LIBS says what the test is about and adds nothing to its link line.
# Core tests run without a display; GUI tests need a display (the test script provides Xvfb). GUI
# tests share that one display, and one window taking the focus from another breaks focus tests, so
# they run one at a time.
function(tarnbeck_add_test name)
    cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
    get_property(parts GLOBAL PROPERTY TARNBECK_PROGRAM_PARTS)
    list(REMOVE_ITEM T_LIBS ${parts})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} tarnbeck_program Qt6::Test)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    # One precompiled header for the test programs of a folder (Qt names each folder in a macro): the
    # folder's first test makes it, the others use it. A test that links more of Qt (the web engine)
    # is compiled with other macros and makes its own.
    get_property(pch_owner DIRECTORY PROPERTY TARNBECK_TEST_PCH_OWNER)
    if(T_LIBS MATCHES "Qt6::")
        target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/Precompiled.h)
    elseif(pch_owner)
        target_precompile_headers(${name} REUSE_FROM ${pch_owner})
    else()
        target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/Precompiled.h)
        set_property(DIRECTORY PROPERTY TARNBECK_TEST_PCH_OWNER ${name})
    endif()
    if(TARNBECK_SANITIZE)
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/sanitizers/KeepModules.cpp)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    if(T_GUI)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;TARNBECK_TEST=1" TIMEOUT 600
                              RUN_SERIAL TRUE)
    else()
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TARNBECK_TEST=1" TIMEOUT 300)
    endif()
endfunction()
