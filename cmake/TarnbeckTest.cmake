# tarnbeck_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI])
# Every test links the program's shared library (tarnbeck_program); a library of the program named in
# LIBS says what the test is about and adds nothing to its link line.
# Core tests run without a display (offscreen); each GUI test runs on an X display of its own
# (tests/support/OwnDisplay.sh, Xvfb), where no other test's window can take the focus from its own,
# so GUI tests run side by side like the others.
# Qt names each test's folders in two macros, for QFINDTESTDATA, which no test uses; without them every
# test program compiles alike and they share precompiled headers (see tarnbeck_test_pch). Outside Debug
# builds the test programs carry line tables only (-g1): enough for backtraces and the sanitizers'
# reports, at a quarter less compile time than full debug information; the program keeps all of it.
set(TARNBECK_TEST_COMPILE_OPTIONS -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR $<$<NOT:$<CONFIG:Debug>>:-g1>)

function(tarnbeck_add_test name)
    cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
    get_property(parts GLOBAL PROPERTY TARNBECK_PROGRAM_PARTS)
    list(REMOVE_ITEM T_LIBS ${parts})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} tarnbeck_program Qt6::Test)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${TARNBECK_TEST_COMPILE_OPTIONS})
    tarnbeck_test_pch(${name} "${T_LIBS}")
    # A test's classes are in its .cpp, which includes their moc output itself: the file moc makes for
    # the rest is empty, and compiles faster without the precompiled header than with it.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp PROPERTIES
                                SKIP_PRECOMPILE_HEADERS ON)
    if(TARNBECK_SANITIZE)
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/sanitizers/KeepModules.cpp)
    endif()
    if(T_GUI)
        add_test(NAME ${name} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/OwnDisplay.sh $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;TARNBECK_TEST=1" TIMEOUT 600)
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TARNBECK_TEST=1" TIMEOUT 300)
    endif()
endfunction()

# tarnbeck_test_pch(<test> <libs>)
# The precompiled header of the tests (tests/support/Precompiled.h) is compiled once for all of them,
# by a target of its own, and once more for the tests that link Qt's network module (directly or
# through the web engine), which changes what <QTest> declares. A test that links another module of
# Qt beyond those of the program is compiled with other macros and makes its own.
function(tarnbeck_test_pch name libs)
    set(owner tst_precompiled)
    set(owner_libs "")
    set(other_qt "${libs}")
    list(FILTER other_qt INCLUDE REGEX "^Qt6::")
    list(REMOVE_ITEM other_qt Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Test)
    if(other_qt MATCHES "Qt6::(Network|WebEngine)")
        set(owner tst_precompiled_network)
        set(owner_libs Qt6::Network)
        list(FILTER other_qt EXCLUDE REGEX "^Qt6::(Network|WebEngine)")
    endif()
    if(other_qt)
        target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/Precompiled.h)
        return()
    endif()
    if(NOT TARGET ${owner})
        set(stub ${CMAKE_BINARY_DIR}/tests/Precompiled.cpp)
        file(CONFIGURE OUTPUT ${stub} CONTENT "// Compiles the tests' precompiled header.\n")
        add_library(${owner} OBJECT ${stub})
        target_link_libraries(${owner} PRIVATE tarnbeck_program Qt6::Test ${owner_libs})
        target_compile_options(${owner} PRIVATE ${TARNBECK_TEST_COMPILE_OPTIONS})
        target_precompile_headers(${owner} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/Precompiled.h)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${owner})
endfunction()
