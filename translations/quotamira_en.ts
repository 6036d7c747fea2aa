<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ca_ES">
<context>
    <name>Form2</name>
    <message>
        <source>Sortir de l&apos;aplicació. Desitja continuar?</source>
        <translation>Quit the program. Do you want to continue?</translation>
    </message>
    <message>
        <source>Hi ha xifres que no s&apos;han desat. Desitja desar-les abans de sortir?</source>
        <translation>Some figures have not been saved. Do you want to save them before quitting?</translation>
    </message>
</context>
<context>
    <name>Quotamira</name>
    <message>
        <source>La llengua «%1» no és cap de les que coneix el programa: ca, es o en.</source>
        <translation>The language “%1” is not one the program knows: ca, es or en.</translation>
    </message>
    <message>
        <source>No hi ha prou memòria per acabar l&apos;operació.</source>
        <translation>There is not enough memory to finish the operation.</translation>
    </message>
    <message>
        <source>S&apos;ha produït un error inesperat.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
    <message>
        <source>Llengua del programa: ca, es o en.</source>
        <translation>The program&apos;s language: ca, es or en.</translation>
    </message>
    <message>
        <source>LLENGUA</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Calculadora de préstecs per a les llars.</source>
        <translation>Loan calculator for households.</translation>
    </message>
    <message>
        <source>FITXER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Fitxer de la llar (.quotamira) que s&apos;obre en començar.</source>
        <translation>Household file (.quotamira) opened at start.</translation>
    </message>
    <message>
        <source>[FITXER]</source>
        <translation>[FILE]</translation>
    </message>
</context>
</TS>
