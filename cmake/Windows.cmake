# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build (Windows on 32-bit x86, cross-built with MinGW-w64): the areas that exist
# there so far, their tests run through Wine, and a program folder that takes the theme art and
# the sample library from the Linux build, whose generators run on the build machine.

# GoogleTest from Debian's sources (package googletest), built with the same compiler.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# It names its targets GTest::gtest, GTest::gtest_main and GTest::gmock itself.

# Tests that show windows under Wine run through scripts/wine-on-display.sh with this prefix of
# their own, one at a time (the lock): a prefix's Wine server serves one display.
set(TESSIVA_WINE_DISPLAY_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix-display)
set(TESSIVA_WINE_DISPLAY_LOCK wine_prefix_display)

foreach(area foundation library gfx platform geometry play ui pages app packsweep)
  add_subdirectory(src/${area})
endforeach()

# The Linux build tree, whose generators made the theme art, the sample library, the icon and
# the sound.
set(TESSIVA_LINUX_BUILD ${CMAKE_SOURCE_DIR}/build
    CACHE PATH "The Linux build tree whose generated data the Windows build takes")
set(TESSIVA_LINUX_DIST ${TESSIVA_LINUX_BUILD}/dist)

# The player's downloads, beside the program folder; make windows-package builds them and the
# installer's test reads them.
set(TESSIVA_PACKAGE_NAME Tessiva-${PROJECT_VERSION})
set(TESSIVA_PACKAGE_ZIP ${CMAKE_BINARY_DIR}/${TESSIVA_PACKAGE_NAME}-win32.zip)
set(TESSIVA_SETUP_FILE ${CMAKE_BINARY_DIR}/${TESSIVA_PACKAGE_NAME}-setup.exe)

foreach(top resources tools tests)
  add_subdirectory(${top})
endforeach()

add_custom_target(dist_data ALL
  COMMAND ${CMAKE_COMMAND} -DFROM=${TESSIVA_LINUX_DIST} -DTO=${TESSIVA_DIST_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyDistData.cmake
  COMMENT "Taking the theme art and the sample library from ${TESSIVA_LINUX_DIST}"
  VERBATIM)
