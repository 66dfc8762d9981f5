; The installer for Windows: a 64-bit program that installs Quavenor for the current user (no
; administrator rights) into the user's programs folder, with a Start-menu entry and an
; uninstaller that removes everything it put there.
; makensis -DVERSION=... -DSTAGE=folder-with-the-files -DICON=quavenor.ico -DOUTFILE=setup.exe
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quavenor"

Name "Quavenor"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Quavenor"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Quavenor"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Quavenor installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "MIT licence"

Page directory "" "" LeaveFolderPage
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The files of the folder "fonts": the faces the windows name, for a system that lacks them, and
; their licence. Each is given to the macro named.
!macro FOR_EACH_FONT_FILE DO
  !insertmacro ${DO} sserife.fon
  !insertmacro ${DO} sserifee.fon
  !insertmacro ${DO} smalle.fon
  !insertmacro ${DO} smallee.fon
  !insertmacro ${DO} symbol.ttf
  !insertmacro ${DO} LICENSE.txt
!macroend
!macro INSTALL_FONT_FILE FILE
  File "${STAGE}\fonts\${FILE}"
!macroend
!macro DELETE_FONT_FILE FILE
  Delete "$INSTDIR\fonts\${FILE}"
!macroend

; The installer's and the uninstaller's common functions; UN is "un." for the uninstaller's.
!macro COMMON_FUNCTIONS UN
; Ends with status 2 after the message on the stack: in a box, or, when silent (/S), on the
; standard error of whoever started it, where there is one.
Function ${UN}Refuse
  Exch $0
  ${If} ${Silent}
    System::Call 'kernel32::GetStdHandle(i -12) p.r1'
    FileWrite $1 "$0$\r$\n"
  ${Else}
    MessageBox MB_OK|MB_ICONSTOP "$0"
  ${EndIf}
  SetErrorLevel 2
  Quit
FunctionEnd

; Waits until the program in the folder is not running: replacing or removing its files while
; it runs would leave some old and some new, or a program nobody can uninstall. As Windows
; Installer's files-in-use dialog does, it asks the user to close the program and retry, rather
; than ending a program someone is using; when silent there is nobody to ask, and it ends with
; status 2.
Function ${UN}WaitForClose
  ${Do}
    ; A running program's file cannot be opened for writing, even by an opener that lets others
    ; read, write and delete it.
    System::Call 'kernel32::CreateFileW(w "$INSTDIR\quavenor.exe", i 0x40000000, i 7, p 0, \
      i 3, i 0, p 0) p.r0 ?e'
    Pop $1
    ${If} $0 P<> -1
      System::Call 'kernel32::CloseHandle(p r0)'
    ${EndIf}
    ${IfThen} $1 <> 32 ${|} Return ${|} ; anything but ERROR_SHARING_VIOLATION
    ${If} ${Silent}
      Push "Quavenor is running from $INSTDIR: close it, then try again."
      Call ${UN}Refuse
    ${EndIf}
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Quavenor is running from $INSTDIR. Close it, then press Retry." IDRETRY`
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${Loop}
FunctionEnd
!macroend
!insertmacro COMMON_FUNCTIONS ""
!insertmacro COMMON_FUNCTIONS "un."

; Pushes why the folder may not take the program, or "". It may when it is new or empty, or
; when it is the program's own: the entry among the installed apps names it and its uninstaller
; is there. Any other folder holds files of the user's, which the installer would overwrite and
; the uninstaller delete.
Function FolderRefusal
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
  ${AndIf} ${FileExists} "$INSTDIR\uninstall.exe"
    Push ""
    Return
  ${EndIf}
  FindFirst $0 $1 "$INSTDIR\*"
  ${DoWhile} $1 != ""
    ${If} $1 != "."
    ${AndIf} $1 != ".."
      ${Break}
    ${EndIf}
    FindNext $0 $1
  ${Loop}
  FindClose $0
  ${If} $1 == ""
    Push ""
  ${Else}
    Push "$INSTDIR holds other files: Quavenor installs only into a new or empty folder or its own."
  ${EndIf}
FunctionEnd

; The folder page keeps the user until the folder may take the program.
Function LeaveFolderPage
  Call FolderRefusal
  Pop $0
  ${If} $0 != ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "$0"
    Abort
  ${EndIf}
FunctionEnd

Section
  ; Also when silent, where no page has asked.
  Call FolderRefusal
  Pop $0
  ${If} $0 != ""
    Push $0
    Call Refuse
  ${EndIf}
  Call WaitForClose
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\quavenor.exe"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  File "/oname=quavenor.ico" "${ICON}"
  SetOutPath "$INSTDIR\fonts"
  !insertmacro FOR_EACH_FONT_FILE INSTALL_FONT_FILE
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Quavenor.lnk" "$INSTDIR\quavenor.exe" "" "$INSTDIR\quavenor.ico" 0
  ; Listed under the user's installed apps, with a silent way out.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quavenor"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quavenor.ico"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  Call un.WaitForClose
FunctionEnd

; Only the files the installer wrote: the folder goes when nothing else is left in it.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Quavenor.lnk"
  Delete "$INSTDIR\quavenor.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\quavenor.ico"
  !insertmacro FOR_EACH_FONT_FILE DELETE_FONT_FILE
  RMDir "$INSTDIR\fonts"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The user's programs folder goes too when nothing else is in it.
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
