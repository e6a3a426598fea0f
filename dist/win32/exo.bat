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
rem The question is bounded: a small batch file asks the tool beside this one, which looks for
rem the file written once the tool has ended, ten times at once, then about once a second (the
rem time ping takes between two echoes), for about 5 seconds in all. The small batch file
rem expands the names itself, so that no character in them can change what it does.
rem The files live in a folder of this run's own: two cmd.exe started in the same second draw
rem the same %RANDOM% numbers, but only one of them can make a folder.
set /a tries=0
:claim_folder
set /a tries+=1
if %tries% gtr 20 goto no_folder
set "asking=%TEMP%\exo.bat-%RANDOM%%RANDOM%"
rem "(call )" clears the error level, which mkdir sets on failure only.
(call )
mkdir "%asking%" 2>nul
if errorlevel 1 goto claim_folder
set "usage=%asking%\usage.txt"
set "answered=%asking%\ended"
set "asker=%asking%\ask.bat"
>"%asker%" echo @"%%tool%%" ^<nul ^>"%%usage%%" 2^>^&1
>>"%asker%" echo @type nul ^>"%%answered%%"
start "" /b "%ComSpec%" /d /c "%asker%"
set /a looks=0
:ask
if exist "%answered%" goto answered
set /a looks+=1
if %looks% gtr 15 goto no_answer
if %looks% leq 10 ("%SystemRoot%\System32\ping.exe" -n 1 127.0.0.1 >nul) else ("%SystemRoot%\System32\ping.exe" -n 2 127.0.0.1 >nul)
goto ask
:no_answer
>&2 echo exo.bat: cannot tell which generation exomizer.exe is: started without arguments to show its usage, it did not end within 5 seconds; nothing was run.
exit /b 2
:no_folder
>&2 echo exo.bat: cannot tell which generation exomizer.exe is: no folder for its answer could be made in "%TEMP%"; nothing was run.
exit /b 2
:answered
"%SystemRoot%\System32\find.exe" "level|mem|sfx" <"%usage%" >nul
set "found=%ERRORLEVEL%"
rmdir /s /q "%asking%" 2>nul
if "%found%"=="0" goto later_generation
"%tool%" %*
exit /b %ERRORLEVEL%
:later_generation
>&2 echo exo.bat: this exomizer.exe is of generation 2.x or later, which speaks other options than the 1.1.4-5 page; use the 2.x page.
exit /b 2
