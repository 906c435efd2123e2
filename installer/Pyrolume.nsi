; PyrolumeSetup.exe: installs the Pyrolume screen saver for the current user, without
; administrator rights. The build passes VERSION, OUTFILE, SCR (the built Pyrolume.scr),
; ASSETS (the presets and pictures), PAGE (the help page and, in its folder help, its
; pictures), PRESET_LIST (the shipped presets, one
; SHIPPED_PRESET line each), DEFAULT_SETTINGS (the settings file a fresh installation
; starts with) and LICENSE (the licence's text) as defines.
Unicode true
!include MUI2.nsh
!include LogicLib.nsh

!define PRODUCT "Pyrolume"
!define PUBLISHER "Quillmark"
; The saver finds its files through this value.
!define SETTINGS_KEY "Software\Quillmark\Pyrolume"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pyrolume"
!define DESKTOP_KEY "Control Panel\Desktop"
!define UNINSTALLER "Uninstall.exe"
!define SETTINGS_FILE "PyroLum.cfg"
; The preset file type, for the current user: a .pyl file opens in the settings, which
; take it in.
!define CLASSES_KEY "Software\Classes"
!define PRESET_TYPE "Pyrolume.Preset"
!define PRESET_OPEN '"$INSTDIR\Pyrolume.scr" /o "%1"'
; SHChangeNotify's SHCNE_ASSOCCHANGED, SHCNF_IDLIST: the shell shows the new type at once.
!macro TELL_SHELL_OF_FILE_TYPES
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\${PRODUCT}"
; An upgrade goes where the last installation went, to the user's settings and presets.
InstallDirRegKey HKCU "${SETTINGS_KEY}" "InstallDir"
SetCompressor /SOLID lzma
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey FileDescription "${PRODUCT} screen saver setup"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey LegalCopyright "Copyright (c) 2026 ${PUBLISHER}"

!define MUI_ICON "${ASSETS}/Pyrolume.ico"
!define MUI_UNICON "${ASSETS}/Pyrolume.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}/Welcome.bmp"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

; The standard text asks to close other programs, which a per-user copy of files needn't.
!define MUI_WELCOMEPAGE_TEXT "Setup will install ${PRODUCT} ${VERSION}, a screen saver of \
  bursts of coloured particles, for your user account. It needs no administrator rights.$\r$\n$\r$\n\
  If you have used ${PRODUCT} before, your settings and your own presets stay as they are.$\r$\n$\r$\n\
  Click Next to continue."
!insertmacro MUI_PAGE_WELCOME
; The MIT licence asks nothing to be agreed to before installing: it says what the user
; may do with the program, so the page goes on with Next.
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "What you may do with ${PRODUCT} ${VERSION}."
!define MUI_LICENSEPAGE_TEXT_TOP "Pyrolume is free software under the MIT licence:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You may use, copy, change and pass on ${PRODUCT} as this licence says. \
  Click Next to continue."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Pyrolume.scr"
!define MUI_FINISHPAGE_RUN_PARAMETERS "/c"
!define MUI_FINISHPAGE_RUN_TEXT "Open the ${PRODUCT} settings"
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; The installation directory as the saver expects it: without a trailing "\", which NSIS
; keeps only for a drive's root ("C:\" gives "C:", and the saver adds the "\" back).
!macro INSTALL_DIR_VALUE out
  StrCpy ${out} "$INSTDIR"
  ${If} "${out}" != ""
    StrCpy $R9 "${out}" "" -1
    ${If} $R9 == "\"
      StrCpy ${out} "${out}" -1
    ${EndIf}
  ${EndIf}
!macroend

Section "${PRODUCT}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${SCR}"
  File "${PAGE}/Pyrolume.html"
  SetOutPath "$INSTDIR\help"
  File "${PAGE}/help/*.gif"
  SetOutPath "$INSTDIR"
  ; A shipped preset's file name may already hold a preset the user saved under it.
  SetOverwrite off
  File "${ASSETS}/presets/*.pyl"
  ; The settings a fresh installation starts with, which the saver also shows without a
  ; file, so that the settings window opens with them too; an upgrade keeps the user's own.
  File "/oname=${SETTINGS_FILE}" "${DEFAULT_SETTINGS}"
  SetOverwrite on

  !insertmacro INSTALL_DIR_VALUE $0
  WriteRegStr HKCU "${SETTINGS_KEY}" "InstallDir" "$0"

  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Pyrolume.scr,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  WriteRegStr HKCU "${CLASSES_KEY}\.pyl" "" "${PRESET_TYPE}"
  WriteRegStr HKCU "${CLASSES_KEY}\${PRESET_TYPE}" "" "${PRODUCT} preset"
  WriteRegStr HKCU "${CLASSES_KEY}\${PRESET_TYPE}\DefaultIcon" "" "$INSTDIR\Pyrolume.scr,0"
  WriteRegStr HKCU "${CLASSES_KEY}\${PRESET_TYPE}\shell\open\command" "" '${PRESET_OPEN}'
  !insertmacro TELL_SHELL_OF_FILE_TYPES
SectionEnd

Section "Make ${PRODUCT} the current screen saver" SecCurrentSaver
  ; The system runs the saver by this value and expects a path without spaces.
  GetFullPathName /SHORT $0 "$INSTDIR\Pyrolume.scr"
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$0"
SectionEnd

; Deletes the file whose path is on top of the stack when its preset line (the second
; line) is the text below it on the stack.
Function un.DeleteShippedPreset
  Exch $0 ; path
  Exch
  Exch $1 ; shipped preset line
  Push $2
  Push $3
  ClearErrors
  FileOpen $2 "$0" r
  ${IfNot} ${Errors}
    FileRead $2 $3 ; the header line, which no reader checks
    FileRead $2 $3
    FileClose $2
    ${If} $3 S== $1
      Delete "$0"
    ${EndIf}
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Leaves 1 on the stack when the files at the two paths on it hold the same bytes, else 0
; (also when either can't be read).
Function un.SameBytes
  Exch $0 ; one path
  Exch
  Exch $1 ; the other
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  StrCpy $6 0
  ClearErrors
  FileOpen $2 "$0" r
  ${IfNot} ${Errors}
    FileOpen $3 "$1" r
    ${IfNot} ${Errors}
      ${Do}
        ClearErrors
        FileReadByte $2 $4
        ${If} ${Errors}
          ; The first has ended: the same only if the second ends here too.
          ClearErrors
          FileReadByte $3 $5
          ${IfThen} ${Errors} ${|} StrCpy $6 1 ${|}
          ${Break}
        ${EndIf}
        FileReadByte $3 $5
        ${IfThen} ${Errors} ${|} ${Break} ${|}
        ${IfThen} $4 != $5 ${|} ${Break} ${|}
      ${Loop}
      FileClose $3
    ${EndIf}
    FileClose $2
  ${EndIf}
  StrCpy $0 $6
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; The registry first, then the files, the uninstaller's own file last but the directory:
; a script that waits for that file to go finds everything else done.
Section "Uninstall"
  ; Only while it still names this copy of the saver: the user may have chosen another.
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${If} $0 != ""
    GetFullPathName /SHORT $0 "$0"
    GetFullPathName /SHORT $1 "$INSTDIR\Pyrolume.scr"
    ${If} $1 != ""
    ${AndIf} $0 == $1
      DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${EndIf}
  ${EndIf}

  ; Only while they belong to this installation, not to a later one in another directory.
  !insertmacro INSTALL_DIR_VALUE $0
  ReadRegStr $1 HKCU "${SETTINGS_KEY}" "InstallDir"
  ${If} $1 == $0
    DeleteRegValue HKCU "${SETTINGS_KEY}" "InstallDir"
    DeleteRegKey /ifempty HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "Software\Quillmark"
  ${EndIf}
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 == $0
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
  ; The file type only while it opens this copy, and .pyl only while it names the type:
  ; another program may have taken it since.
  ReadRegStr $1 HKCU "${CLASSES_KEY}\${PRESET_TYPE}\shell\open\command" ""
  ${If} $1 == '${PRESET_OPEN}'
    DeleteRegKey HKCU "${CLASSES_KEY}\${PRESET_TYPE}"
    ReadRegStr $1 HKCU "${CLASSES_KEY}\.pyl" ""
    ${If} $1 == "${PRESET_TYPE}"
      DeleteRegValue HKCU "${CLASSES_KEY}\.pyl" ""
      DeleteRegKey /ifempty HKCU "${CLASSES_KEY}\.pyl"
    ${EndIf}
    !insertmacro TELL_SHELL_OF_FILE_TYPES
  ${EndIf}

  Delete "$INSTDIR\Pyrolume.scr"
  Delete "$INSTDIR\Pyrolume.html"
  Delete "$INSTDIR\help\*.gif"
  RMDir "$INSTDIR\help"
  !macro SHIPPED_PRESET file text
    Push "${text}$\n"
    Push "$INSTDIR\${file}"
    Call un.DeleteShippedPreset
  !macroend
  !include "${PRESET_LIST}"
  ; The settings file goes only while it is still the one the installation brought: once
  ; the settings have been closed it holds the user's choices and library.
  InitPluginsDir
  File "/oname=$PLUGINSDIR\${SETTINGS_FILE}" "${DEFAULT_SETTINGS}"
  Push "$INSTDIR\${SETTINGS_FILE}"
  Push "$PLUGINSDIR\${SETTINGS_FILE}"
  Call un.SameBytes
  Pop $0
  ${If} $0 == 1
    Delete "$INSTDIR\${SETTINGS_FILE}"
  ${EndIf}
  Delete "$INSTDIR\${UNINSTALLER}"
  ; The user's settings and own presets stay, and with them the directory.
  RMDir "$INSTDIR"
SectionEnd
