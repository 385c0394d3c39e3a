# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DFROM=<Linux program folder> -DTO=<Windows program folder> -P CopyDistData.cmake:
# copies what both programs read besides themselves (theme art, UI images, the sample library).
foreach(folder Themes UI Puzzles)
  if(NOT IS_DIRECTORY ${FROM}/${folder})
    message(FATAL_ERROR "${FROM}/${folder} is missing: build the Linux program folder first (make build)")
  endif()
  file(COPY ${FROM}/${folder} DESTINATION ${TO})
endforeach()
file(GLOB library_files ${FROM}/*.ctg ${FROM}/*.pck)
file(COPY ${library_files} DESTINATION ${TO})
