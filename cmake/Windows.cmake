# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build (Windows on 32-bit x86, cross-built with MinGW-w64): the areas that exist
# there so far, their tests run through Wine, and a program folder that takes the theme art and
# the sample library from the Linux build, whose generators run on the build machine.

# GoogleTest from Debian's sources (package googletest), built with the same compiler.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# It names its targets GTest::gtest, GTest::gtest_main and GTest::gmock itself.

foreach(area foundation library gfx geometry play packsweep)
  add_subdirectory(src/${area})
endforeach()

foreach(top tools tests)
  add_subdirectory(${top})
endforeach()

# The theme art and the sample library, as the Linux build made them.
set(TESSIVA_LINUX_DIST ${CMAKE_SOURCE_DIR}/build/dist
    CACHE PATH "The Linux build's program folder, whose theme art and sample library the Windows one takes")
add_custom_target(dist_data ALL
  COMMAND ${CMAKE_COMMAND} -DFROM=${TESSIVA_LINUX_DIST} -DTO=${TESSIVA_DIST_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyDistData.cmake
  COMMENT "Taking the theme art and the sample library from ${TESSIVA_LINUX_DIST}"
  VERBATIM)
