@echo off
title QOR - Batch-Datei
echo.
echo   Hallo, %~1!
echo.
echo   Diese Batch-Datei wurde von QOR gestartet.
echo   Der Parameter steht im Eintrag (Feld "Parameter").
echo   Arbeitsordner: %CD%
echo.
pause
