; The installer for Windows: a 64-bit program that installs Quavenor for the current user (no
; administrator rights) into the user's programs folder, with a Start-menu entry and an
; uninstaller that removes everything it put there.
; makensis -DVERSION=... -DSTAGE=folder-with-the-files -DICON=quavenor.ico -DOUTFILE=setup.exe
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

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

Page directory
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

Section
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
