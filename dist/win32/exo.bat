@echo off
rem Starts the cruncher exomizer.exe of generation 1.1.x with the arguments unchanged and ends
rem with its exit status. The tool is looked for beside this file first, then on PATH.
rem A 2.x or 3.x exomizer.exe reads other options than the cruncher page writes: started without
rem arguments it names its modes level, mem and sfx (1.1.x never does), and then nothing runs.
setlocal
set "tool=%~dp0exomizer.exe"
if exist "%tool%" goto run
set "tool="
for %%T in (exomizer.exe) do set "tool=%%~$PATH:T"
if defined tool goto run
>&2 echo exo.bat: exomizer.exe was found neither beside this file nor on PATH; put an exomizer.exe of generation 1.1.x there, or use "browse" on the cruncher page to point the exomizer path field at one (a 2.x or 3.x one belongs on the 2.x page).
exit /b 9009
:run
rem The usage goes through a file: a pipe would not carry the tool's standard error under wine.
set "usage=%TEMP%\exo.bat-usage-%RANDOM%%RANDOM%.txt"
"%tool%" <nul >"%usage%" 2>&1
"%SystemRoot%\System32\find.exe" "level|mem|sfx" <"%usage%" >nul
set "found=%ERRORLEVEL%"
del "%usage%" 2>nul
if "%found%"=="0" goto later_generation
"%tool%" %*
exit /b %ERRORLEVEL%
:later_generation
>&2 echo exo.bat: this exomizer.exe is of generation 2.x or later, which speaks other options than the 1.1.4-5 page; use the 2.x page.
exit /b 2
