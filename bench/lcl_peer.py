#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Writes the peer program, the Lazarus LCL build of our eight window
descriptions, into a folder: a unit per window declaring its members and
handlers, the description itself as the unit's .lfm (unchanged), and a
project that builds all eight windows, shows the first and, unless started
with --stay, exits once the main window has painted its first frame, as
quelt_startup_probe does. Used by bench/peer.sh.
Usage: lcl_peer.py DESCRIPTIONS-FOLDER OUTPUT-FOLDER"""

import pathlib
import re
import sys

# What each menu command shows, as the main window's own handlers do.
SHOWS = {
    "AboutClick": "Form2",
    "HelpTopics1Click": "Form3",
    "Graphics1Click": "Form4",
    "Manager1Click": "Form5",
    "Sound1Click": "Form6",
    "MotionVideo1Click": "Form7",
    "Reset1Click": "Form8",
}

# Words Pascal reserves that a member may be named; written with "&".
RESERVED = {"file", "type", "label", "object", "begin", "end", "set", "string", "unit", "program"}

USES = "Classes, SysUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, ComCtrls, Menus, Buttons, Grids"


def members(text):
    """The form's class and its members and handlers, in order."""
    objects = re.findall(r"^\s*object\s+(\w+)\s*:\s*(\w+)", text, re.M)
    if not objects:
        raise ValueError("no object in description")
    (form_name, form_class), children = objects[0], objects[1:]
    handlers = sorted(set(re.findall(r"^\s*On\w+\s*=\s*(\w+)\s*$", text, re.M)))
    return form_name, form_class, children, handlers


def pascal_name(name):
    return "&" + name if name.lower() in RESERVED else name


def unit_text(unit, form_name, form_class, children, handlers, others):
    lines = ["unit %s;" % unit, "", "{$mode objfpc}{$H+}", "", "interface", "", "uses", "  %s;" % USES, "",
             "type", "  %s = class(TForm)" % form_class]
    lines += ["    %s: %s;" % (pascal_name(name), cls) for name, cls in children]
    lines += ["    procedure %s(Sender: TObject);" % handler for handler in handlers]
    lines += ["  end;", "", "var", "  %s: %s;" % (form_name, form_class), "", "implementation", ""]
    if others:
        lines += ["uses", "  %s;" % ", ".join(others), ""]
    lines += ["{$R *.lfm}", ""]
    for handler in handlers:
        body = ""
        if handler in SHOWS:
            body = "  %s.ShowModal;" % SHOWS[handler]
        elif handler == "Exit1Click":
            body = "  Application.Terminate;"
        lines += ["procedure %s.%s(Sender: TObject);" % (form_class, handler), "begin", body, "end;", ""]
    lines += ["end."]
    return "\n".join(lines) + "\n"


PROBE = """unit Probe;

{$mode objfpc}{$H+}

interface

uses
  Classes, Forms, ExtCtrls;

type
  TFirstFrame = class
    Form: TForm;
    Later: TTimer;
    procedure Painted(Sender: TObject);
    procedure Quit(Sender: TObject);
  end;

procedure Watch(Form: TForm);

implementation

var
  Watcher: TFirstFrame;

procedure TFirstFrame.Painted(Sender: TObject);
begin
  // The frame is drawn once this paint returns; a timer wakes the event
  // loop, which a queued call alone would not.
  Form.OnPaint := nil;
  Later := TTimer.Create(nil);
  Later.Interval := 1;
  Later.OnTimer := @Quit;
end;

procedure TFirstFrame.Quit(Sender: TObject);
begin
  Later.Enabled := False;
  Application.Terminate;
end;

procedure Watch(Form: TForm);
begin
  if ParamStr(1) = '--stay' then
    Exit;
  Watcher := TFirstFrame.Create;
  Watcher.Form := Form;
  Form.OnPaint := @Watcher.Painted;
end;

end.
"""

LPI = """<?xml version="1.0" encoding="UTF-8"?>
<CONFIG>
  <ProjectOptions>
    <Version Value="12"/>
    <General>
      <Flags>
        <MainUnitHasCreateFormStatements Value="False"/>
      </Flags>
      <MainUnit Value="0"/>
      <Title Value="quelt_peer"/>
    </General>
    <RequiredPackages Count="1">
      <Item1>
        <PackageName Value="LCL"/>
      </Item1>
    </RequiredPackages>
    <Units Count="1">
      <Unit0>
        <Filename Value="quelt_peer.lpr"/>
        <IsPartOfProject Value="True"/>
      </Unit0>
    </Units>
  </ProjectOptions>
  <CompilerOptions>
    <Version Value="11"/>
    <Target>
      <Filename Value="quelt_peer"/>
    </Target>
    <SearchPaths>
      <UnitOutputDirectory Value="lib/$(TargetCPU)-$(TargetOS)-$(LCLWidgetType)"/>
    </SearchPaths>
    <CodeGeneration>
      <Optimizations>
        <OptimizationLevel Value="2"/>
      </Optimizations>
    </CodeGeneration>
    <Linking>
      <Debugging>
        <GenerateDebugInfo Value="False"/>
      </Debugging>
    </Linking>
  </CompilerOptions>
</CONFIG>
"""


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    source, target = pathlib.Path(argv[0]), pathlib.Path(argv[1])
    target.mkdir(parents=True, exist_ok=True)
    forms = []
    for description in sorted(source.glob("*.dfm")):
        text = description.read_text(encoding="latin-1")
        forms.append((description, text) + members(text))
    units = ["Unit%d" % (index + 1) for index in range(len(forms))]
    for unit, (description, text, form_name, form_class, children, handlers) in zip(units, forms):
        others = [other for other in units if other != unit] if any(h in SHOWS for h in handlers) else []
        (target / (unit.lower() + ".pas")).write_text(
            unit_text(unit, form_name, form_class, children, handlers, others))
        (target / (unit.lower() + ".lfm")).write_bytes(description.read_bytes())
    (target / "probe.pas").write_text(PROBE)
    program = ["program quelt_peer;", "", "{$mode objfpc}{$H+}", "", "uses",
               "  cthreads, Interfaces, Forms, %s, Probe;" % ", ".join(units), "", "begin",
               "  RequireDerivedFormResource := True;", "  Application.Initialize;"]
    program += ["  Application.CreateForm(%s, %s);" % (form[3], form[2]) for form in forms]
    program += ["  Watch(%s);" % forms[0][2], "  Application.Run;", "end."]
    (target / "quelt_peer.lpr").write_text("\n".join(program) + "\n")
    (target / "quelt_peer.lpi").write_text(LPI)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
