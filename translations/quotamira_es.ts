<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ca_ES">
<context>
    <name>Form2</name>
    <message>
        <source>Sortir de l&apos;aplicació. Desitja continuar?</source>
        <translation>Salir de la aplicación. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Hi ha xifres que no s&apos;han desat. Desitja desar-les abans de sortir?</source>
        <translation>Hay cifras que no se han guardado. ¿Desea guardarlas antes de salir?</translation>
    </message>
</context>
<context>
    <name>Quotamira</name>
    <message>
        <source>La llengua «%1» no és cap de les que coneix el programa: ca, es o en.</source>
        <translation>El idioma «%1» no es ninguno de los que conoce el programa: ca, es o en.</translation>
    </message>
    <message>
        <source>No hi ha prou memòria per acabar l&apos;operació.</source>
        <translation>No hay memoria suficiente para terminar la operación.</translation>
    </message>
    <message>
        <source>S&apos;ha produït un error inesperat.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
    <message>
        <source>Llengua del programa: ca, es o en.</source>
        <translation>Idioma del programa: ca, es o en.</translation>
    </message>
    <message>
        <source>LLENGUA</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Calculadora de préstecs per a les llars.</source>
        <translation>Calculadora de préstamos para los hogares.</translation>
    </message>
    <message>
        <source>FITXER</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Fitxer de la llar (.quotamira) que s&apos;obre en començar.</source>
        <translation>Archivo del hogar (.quotamira) que se abre al empezar.</translation>
    </message>
    <message>
        <source>[FITXER]</source>
        <translation>[ARCHIVO]</translation>
    </message>
</context>
</TS>
