# tarnbeck_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI])
# Core tests run without a display; GUI tests need a display (the test script provides Xvfb). GUI
# tests share that one display, and one window taking the focus from another breaks focus tests, so
# they run one at a time.
function(tarnbeck_add_test name)
    cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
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
