@echo off
rem Starts the BASIC tool exobasic.exe with the arguments unchanged and ends with its exit status.
rem The tool is looked for beside this file first, then on PATH.
setlocal
set "tool=%~dp0exobasic.exe"
if exist "%tool%" goto run
set "tool="
for %%T in (exobasic.exe) do set "tool=%%~$PATH:T"
if defined tool goto run
>&2 echo exob.bat: exobasic.exe was found neither beside this file nor on PATH; install it, or use "browse" on the BASIC page to point the exobasic path field at it.
exit /b 9009
:run
"%tool%" %*
exit /b %ERRORLEVEL%
