<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ca_ES">
<context>
    <name>frmPaso2</name>
    <message>
        <source>Veure detall</source>
        <translation>Ver detalle</translation>
    </message>
    <message>
        <source>&amp;Generar full de càlcul</source>
        <translation>&amp;Generar hoja de cálculo</translation>
    </message>
    <message>
        <source>Terminis</source>
        <translation>Plazos</translation>
    </message>
</context>
</TS>
