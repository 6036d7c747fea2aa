<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ca_ES">
<context>
    <name>Form2</name>
    <message>
        <source>Desitja continuar?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>Desa</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>frmComparativa</name>
    <message numerus="yes">
        <source>%n opcions</source>
        <translation>
            <numerusform>%n opción</numerusform>
            <numerusform>%n opciones</numerusform>
        </translation>
    </message>
</context>
</TS>
