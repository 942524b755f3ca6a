<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>Lumbaroka</name>
    <message>
        <source>x%d</source>
        <translation>x%d</translation>
    </message>
</context>
</TS>
