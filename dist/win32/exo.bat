@echo off
rem Starts the cruncher exomizer.exe with the arguments unchanged and ends with its exit status.
rem The tool is looked for beside this file first, then on PATH.
setlocal
set "tool=%~dp0exomizer.exe"
if exist "%tool%" goto run
set "tool="
for %%T in (exomizer.exe) do set "tool=%%~$PATH:T"
if defined tool goto run
>&2 echo exo.bat: exomizer.exe was found neither beside this file nor on PATH; put an exomizer.exe of generation 1.1.x there, or use "browse" on the cruncher page to point the exomizer path field at one (a 2.x or 3.x one belongs on the 2.x page).
exit /b 9009
:run
"%tool%" %*
exit /b %ERRORLEVEL%
