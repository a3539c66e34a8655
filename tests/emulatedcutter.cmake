# Cutters emulated by umockdev for the tests that talk USB: the test bed library and
# cutcompanion_add_usb_test(), which runs a test under the umockdev preload. Defines
# CUTCOMPANION_EMULATED_CUTTERS when umockdev and libusb are there.
find_package(PkgConfig REQUIRED)
pkg_check_modules(UMOCKDEV IMPORTED_TARGET umockdev-1.0)
pkg_check_modules(USBTEST_LIBUSB IMPORTED_TARGET libusb-1.0)

if(UMOCKDEV_FOUND AND USBTEST_LIBUSB_FOUND)
    set(CUTCOMPANION_EMULATED_CUTTERS ON)
    # The umockdev preload must be in the test's own command line; with AddressSanitizer its
    # runtime has to be loaded first.
    set(usb_test_preload "libumockdev-preload.so.0")
    if(CUTCOMPANION_SANITIZE)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
            OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
        set(usb_test_preload "${asan_runtime}:${usb_test_preload}")
    endif()

    add_library(cutcompanion_usbtestbed STATIC
        ${CMAKE_CURRENT_LIST_DIR}/usb/emulatedcutter.cpp
        ${CMAKE_CURRENT_LIST_DIR}/usb/emulatedcutter.h
        ${CMAKE_CURRENT_LIST_DIR}/usb/usbtestbed.cpp
        ${CMAKE_CURRENT_LIST_DIR}/usb/usbtestbed.h)
    target_include_directories(cutcompanion_usbtestbed PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(cutcompanion_usbtestbed PUBLIC Qt5::Core PkgConfig::UMOCKDEV)
    set_target_properties(cutcompanion_usbtestbed PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

    function(cutcompanion_add_usb_test name)
        cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE Qt5::Test cutcompanion_usbtestbed ${ARG_LIBS})
        add_test(NAME ${name}
            COMMAND env "LD_PRELOAD=${usb_test_preload}" $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES
            TIMEOUT 180
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=120000;${ARG_ENVIRONMENT}")
    endfunction()
else()
    set(CUTCOMPANION_EMULATED_CUTTERS OFF)
    message(STATUS "umockdev or libusb not found: the tests on emulated cutters are not built")
endif()
