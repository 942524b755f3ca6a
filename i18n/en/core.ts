<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>Lumbaroka</name>
    <message>
        <source>Hari %d</source>
        <translation>Day %d</translation>
    </message>
    <message>
        <source>Level %d</source>
        <translation>Level %d</translation>
    </message>
</context>
</TS>
