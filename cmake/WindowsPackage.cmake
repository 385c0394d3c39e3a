# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DDIST=... -DPROGRAMS=a.exe;b.exe -DSTAGE=... -DZIP=... -DNSI=... -DINSTALL_LIST=...
#       -DUNINSTALL_LIST=... -DMAKENSIS=... -P WindowsPackage.cmake
# Stages what a player needs of the Windows program folder DIST (the programs, the theme art, the
# UI images and the sample library, nothing else) into the folder STAGE, zips that folder with
# its name as the top folder, writes the installer's two file lists from it and runs makensis.
# The lists come from the staged files themselves, so the installer and the uninstaller always
# agree with the folder that was packed.
foreach(var DIST PROGRAMS STAGE ZIP NSI INSTALL_LIST UNINSTALL_LIST MAKENSIS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WindowsPackage.cmake: ${var} is not set")
  endif()
endforeach()

if(NOT EXISTS "${MAKENSIS}")
  message(FATAL_ERROR "makensis is missing: scripts/install-deps.sh windows installs nsis")
endif()

# A fresh stage each time, so a file that has left the program folder leaves the package too.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
foreach(program ${PROGRAMS})
  if(NOT EXISTS ${DIST}/${program})
    message(FATAL_ERROR "${DIST}/${program} is missing: build the Windows tree first (make windows)")
  endif()
  file(COPY ${DIST}/${program} DESTINATION ${STAGE})
endforeach()
foreach(folder Themes UI Puzzles)
  if(NOT IS_DIRECTORY ${DIST}/${folder})
    message(FATAL_ERROR "${DIST}/${folder} is missing: build the Windows tree first (make windows)")
  endif()
  file(COPY ${DIST}/${folder} DESTINATION ${STAGE})
endforeach()
file(GLOB library_files ${DIST}/*.ctg ${DIST}/*.pck)
file(COPY ${library_files} DESTINATION ${STAGE})

# The zip: its top folder is the stage's own name.
get_filename_component(stage_parent ${STAGE} DIRECTORY)
get_filename_component(stage_name ${STAGE} NAME)
file(REMOVE ${ZIP})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${stage_name}
  WORKING_DIRECTORY ${stage_parent}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot write ${ZIP}")
endif()

# NSIS strings: "$" starts a variable, so a literal one is doubled; Windows paths take "\\".
function(nsis_path out path)
  string(REPLACE "$" "$$" path "${path}")
  string(REPLACE "/" "\\" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The installer's list: each folder's files after a SetOutPath to it. The uninstaller's list:
# every file, then every folder deepest first, removed only when it is empty.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${STAGE} ${STAGE}/*)
list(REMOVE_ITEM folders ${files})
list(SORT files)
list(SORT folders)
set(install_text "; Written by WindowsPackage.cmake from ${STAGE}.\n")
set(uninstall_text "${install_text}")
set(total_bytes 0)
foreach(folder "" ${folders})
  if(folder STREQUAL "")
    string(APPEND install_text "SetOutPath \"$INSTDIR\"\n")
  else()
    nsis_path(installed "${folder}")
    string(APPEND install_text "SetOutPath \"$INSTDIR\\${installed}\"\n")
  endif()
  foreach(file ${files})
    get_filename_component(file_folder "${file}" DIRECTORY)
    if(NOT file_folder STREQUAL folder)
      continue()
    endif()
    string(REPLACE "$" "$$" source "${STAGE}/${file}")
    string(APPEND install_text "File \"${source}\"\n")
    nsis_path(installed "${file}")
    string(APPEND uninstall_text "Delete \"$INSTDIR\\${installed}\"\n")
    file(SIZE "${STAGE}/${file}" bytes)
    math(EXPR total_bytes "${total_bytes} + ${bytes}")
  endforeach()
endforeach()
list(REVERSE folders)
foreach(folder ${folders})
  nsis_path(installed "${folder}")
  string(APPEND uninstall_text "RMDir \"$INSTDIR\\${installed}\"\n")
endforeach()
# The size the installed programs list shows, in KiB.
math(EXPR total_kib "(${total_bytes} + 1023) / 1024")
string(APPEND install_text "!define ESTIMATED_SIZE_KB ${total_kib}\n")
file(WRITE ${INSTALL_LIST} "${install_text}")
file(WRITE ${UNINSTALL_LIST} "${uninstall_text}")

execute_process(COMMAND ${MAKENSIS} -V2 -NOCD ${NSI} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "makensis failed on ${NSI}")
endif()
