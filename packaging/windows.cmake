# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# A portable ZIP and an installer with a Start-menu entry and an uninstaller, both holding the exe, its
# licence and the notices of the third-party code linked into it, which the linker's map names.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(notices ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
add_custom_command(OUTPUT ${notices}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/third_party_notices.py
          $<TARGET_FILE_DIR:tervane>/tervane.map ${QT6_INSTALL_PREFIX} ${notices} ${TERVANE_QT_CATALOGUES}
  DEPENDS tervane third_party_notices.py
  COMMENT "Listing the third-party code linked into tervane.exe" VERBATIM)
add_custom_target(third_party_notices ALL DEPENDS ${notices})
install(FILES ${notices} DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME tervane-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tervane)
set(CPACK_PACKAGE_EXECUTABLES tervane Tervane)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Tervane)
set(CPACK_NSIS_PACKAGE_NAME Tervane)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/tervane.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/tervane.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME tervane.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The installer's own texts in the catalogues' languages, beside the languages of its pages, which CPack's
# script brings.
set(installer_strings ${CMAKE_CURRENT_BINARY_DIR}/installer-strings.nsh)
add_custom_command(OUTPUT ${installer_strings}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/assets/localize.py ${CMAKE_CURRENT_SOURCE_DIR}/installer-strings.nsh.in
          ${installer_strings} ${TERVANE_CATALOGUES}
  DEPENDS installer-strings.nsh.in ${TERVANE_CATALOGUES} ${PROJECT_SOURCE_DIR}/assets/localize.py
  VERBATIM)
add_custom_target(installer_strings ALL DEPENDS ${installer_strings})
# CPack's own installer script, copied here with four changes: our defines are written into it (the CPack
# of CMake 3.31 puts its own in CPACK_NSIS_DEFINES); .onInit, where CPack has no place for a step, calls the
# Windows version check first; our texts follow the languages; and the Start menu's uninstall entry is named
# in the installer's language, a name the install records for the uninstaller, which may speak another.
# A 64-bit installer and uninstaller for a 64-bit program: no 32-bit stub to run. The installed files
# keep no build time, so that the same source makes the same installer.
# Qt 6 runs on Windows 10 and later: an older Windows is told so first, before any page and before an
# earlier install is removed, in a box, or on the standard error of a silent install, which ends with 1.
set(nsis_defines "Target amd64-unicode
SetDateSave off
!include LogicLib.nsh
!include WinVer.nsh
!macro RefuseWindowsBefore10
  \${IfNot} \${AtLeastWin10}
    \${If} \${Silent}
      System::Call 'kernel32::GetStdHandle(i -12) p .r0'
      FileWrite $0 '$(RefuseWindowsBefore10)$\\r$\\n'
    \${Else}
      MessageBox MB_OK|MB_ICONSTOP '$(RefuseWindowsBefore10)'
    \${EndIf}
    SetErrorLevel 1
    Quit
  \${EndIf}
!macroend
Var UNINSTALL_ENTRY")
set(template_folder ${CMAKE_CURRENT_BINARY_DIR}/nsis-template)
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
string(REPLACE "@CPACK_NSIS_DEFINES@" "${nsis_defines}" defined "${template}")
string(REPLACE "Function .onInit\n" "Function .onInit\n  !insertmacro RefuseWindowsBefore10\n" checked "${defined}")
set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@")
string(REPLACE "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk\""
               "Push UninstallEntry\n  Push \"$(UninstallEntry)\"\n  Call ConditionalAddToRegistry
  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\$(UninstallEntry).lnk\"" named "${checked}")
string(REPLACE "Section \"Uninstall\"\n"
               "Section \"Uninstall\"\n  ReadRegStr $UNINSTALL_ENTRY SHCTX \"${uninstall_key}\" UninstallEntry\n"
               recorded "${named}")
string(REPLACE "\\Uninstall.lnk\"" "\\$UNINSTALL_ENTRY.lnk\"" entries "${recorded}")
string(FIND "${entries}" "!insertmacro MUI_LANGUAGE" last_language REVERSE)
string(SUBSTRING "${entries}" ${last_language} -1 languages_end)
string(FIND "${languages_end}" "\n" line_end)
math(EXPR after_languages "${last_language} + ${line_end} + 1")
string(SUBSTRING "${entries}" 0 ${after_languages} head)
string(SUBSTRING "${entries}" ${after_languages} -1 tail)
if(defined STREQUAL template OR checked STREQUAL defined OR named STREQUAL checked OR recorded STREQUAL named
   OR entries STREQUAL recorded OR last_language EQUAL -1)
  message(FATAL_ERROR "CPack's NSIS template has no place for the defines, no .onInit for the Windows version check, "
                      "no uninstall entry or no languages")
endif()
file(WRITE ${template_folder}/NSIS.template.in "${head}!include /CHARSET=UTF8 \"${installer_strings}\"\n${tail}")
set(CPACK_MODULE_PATH ${template_folder})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
