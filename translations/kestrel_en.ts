<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>User Manual</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Open Source Software Licenses</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>No user manual found.</translation>
    </message>
    <message>
        <source>Open Open Source Software Licenses file failed.</source>
        <translation>Cannot open the open source software licenses.</translation>
    </message>
    <message>
        <source>Cannot open %1: no program to open PDF files is installed.</source>
        <translation>Cannot open %1: no program to open PDF files is installed.</translation>
    </message>
    <message>
        <source>v%1build</source>
        <translation>v%1build</translation>
    </message>
</context>
<context>
    <name>BandWidthPage</name>
    <message>
        <source>BandWidthPage</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:30px; font-weight:600; color:#5e6fec;&quot;&gt;TextLabel&lt;/span&gt;&lt;br&gt;&lt;/br&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Device Count(unit)&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:30px; font-weight:600; color:#5e6fec;&quot;&gt;TextLabel&lt;/span&gt;&lt;br&gt;&lt;/br&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Device Count(unit)&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:72px; font-weight:600; color:#5e6fec;&quot;&gt;80&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; color:#dedede;&quot;&gt;----&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Channel Count(unit)&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:72px; font-weight:600; color:#5e6fec;&quot;&gt;80&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; color:#dedede;&quot;&gt;----&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Channel Count(unit)&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Channel Counts</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>IPC Counts</source>
        <translation>IPC channels</translation>
    </message>
    <message>
        <source>DVR Counts</source>
        <translation>DVR channels</translation>
    </message>
    <message>
        <source>Total Band Width(%1)</source>
        <translation>Total bandwidth (%1)</translation>
    </message>
</context>
<context>
    <name>BaseDialog</name>
    <message>
        <source>BaseDialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>null content</source>
        <translation>(no text)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>CapacityCalculation</source>
        <translation>Capacity Calculation</translation>
    </message>
    <message>
        <source>Capacity Calculation :</source>
        <translation>Capacity calculation:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>CatalogueReadLog</name>
    <message>
        <source>it does not exist</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>it cannot be opened for reading</source>
        <translation>it cannot be opened for reading</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>it is too large</translation>
    </message>
    <message>
        <source>it is not a well-formed XML table, or it nests too deeply</source>
        <translation>it is not a well-formed XML table, or it nests too deeply</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>line %1: a quoted field is not closed</translation>
    </message>
    <message>
        <source>line %1: text follows a closing quote</source>
        <translation>line %1: text follows a closing quote</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>is not UTF-8 text</translation>
    </message>
    <message>
        <source>more than %1 rows below the header</source>
        <translation>more than %1 rows below the header</translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>DataCalculatorPage</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>CalTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>CalDisk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>CalBandWith</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>Disk size: </translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>Recording time:</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>Keep video for:</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation>Weeks</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>Recording time per day:</translation>
    </message>
    <message numerus="yes">
        <source>Day(s)</source>
        <translation>
            <numerusform> day</numerusform>
            <numerusform> days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Week(s)</source>
        <translation>
            <numerusform> week</numerusform>
            <numerusform> weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Day(s)</source>
        <translation>
            <numerusform> day</numerusform>
            <numerusform> days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Week(s)</source>
        <translation>
            <numerusform> week</numerusform>
            <numerusform> weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Month(s)</source>
        <translation>
            <numerusform> month</numerusform>
            <numerusform> months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months(s)</source>
        <translation>
            <numerusform> month</numerusform>
            <numerusform> months</numerusform>
        </translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a figure and its unit</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>DataDisplayPage</source>
        <translation>Recording Time</translation>
    </message>
    <message>
        <source>Video can be saved:</source>
        <translation>Video is kept for:</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>In days</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;天&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt; days&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>days</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>In weeks</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;周&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt; weeks&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>In months</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;月&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt; months&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>months</translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <source>Form</source>
        <translation>Channel Groups</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation>Remove all channel groups?</translation>
    </message>
    <message>
        <source>Gpbs</source>
        <translation>Gbps</translation>
    </message>
    <message>
        <source>Mpbs</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>Kpbs</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>File (*.pdf )</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>The report has been saved.</translation>
    </message>
    <message>
        <source>h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Channel groups</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Device Quantity</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation>Frame rate (fps)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Recommended Bitrate(kbps)</source>
        <translation>Bitrate per channel (kbps)</translation>
    </message>
    <message>
        <source>Space Given</source>
        <translation>Recording time for a given disk space</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Disk space</translation>
    </message>
    <message>
        <source>Recording Time/day</source>
        <translation>Recording hours per day</translation>
    </message>
    <message>
        <source>Recording Time By Day</source>
        <translation>Recording time in days</translation>
    </message>
    <message>
        <source>Recording Time By Week</source>
        <translation>Recording time in weeks</translation>
    </message>
    <message>
        <source>Recording Time By Month</source>
        <translation>Recording time in months</translation>
    </message>
    <message>
        <source>Time Given</source>
        <translation>Disk space for a given recording time</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Recording time</translation>
    </message>
    <message>
        <source>Required Disk Space</source>
        <translation>Required disk space</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>Total device number</source>
        <translation>Total channels</translation>
    </message>
    <message>
        <source>Total Band Width</source>
        <translation>Total bandwidth</translation>
    </message>
    <message>
        <source>Kestrel report</source>
        <translation>Kestrel report</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>Storage design</source>
        <translation>Storage design</translation>
    </message>
    <message>
        <source>Motion Recording</source>
        <translation>Motion recording</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Disk size</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID level</translation>
    </message>
    <message>
        <source>Hot Spares per Recorder</source>
        <translation>Hot spares per recorder</translation>
    </message>
    <message>
        <source>Channels per Recorder</source>
        <translation>Channels per recorder</translation>
    </message>
    <message>
        <source>Incoming Bandwidth per Recorder</source>
        <translation>Incoming bandwidth per recorder</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Recorded Channels</source>
        <translation>Recorded channels</translation>
    </message>
    <message>
        <source>Required Storage</source>
        <translation>Required storage</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Recorders</translation>
    </message>
    <message>
        <source>Disks per Recorder</source>
        <translation>Disks per recorder</translation>
    </message>
    <message>
        <source>Disks in All</source>
        <translation>Disks in all</translation>
    </message>
    <message>
        <source>Usable Storage</source>
        <translation>Usable storage</translation>
    </message>
    <message>
        <source>Channel Group</source>
        <translation>Channel group</translation>
    </message>
    <message>
        <source>Recording Bitrate(kbps)</source>
        <translation>Recording bitrate (kbps)</translation>
    </message>
    <message>
        <source>Share(%)</source>
        <translation>Share (%)</translation>
    </message>
    <message>
        <source>Storage(GB)</source>
        <translation>Storage (GB)</translation>
    </message>
    <message>
        <source>Video standard: %1</source>
        <translation>Video standard: %1</translation>
    </message>
    <message>
        <source>Untitled plan</source>
        <translation>Untitled plan</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Bays per Recorder</source>
        <translation>Bays per Recorder</translation>
    </message>
    <message>
        <source>Reserve per Recorder</source>
        <translation>Reserve per Recorder</translation>
    </message>
    <message>
        <source>No Recorder Takes the Plan</source>
        <translation>No Recorder Takes the Plan</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Incoming Bandwidth</source>
        <translation>Incoming Bandwidth</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Data Disks</source>
        <translation>Data Disks</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Channel Groups</source>
        <translation>Channel Groups</translation>
    </message>
    <message>
        <source>Recording Days</source>
        <translation>Recording Days</translation>
    </message>
    <message>
        <source>Hours per Day</source>
        <translation>Hours per Day</translation>
    </message>
    <message>
        <source>Farthest Distance per Level</source>
        <translation>Farthest Distance per Level</translation>
    </message>
    <message>
        <source>Image detail</source>
        <translation>Image detail</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Optics</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>Pixel Density</translation>
    </message>
    <message>
        <source>Scene Width</source>
        <translation>Scene Width</translation>
    </message>
    <message>
        <source>Level Reached</source>
        <translation>Level Reached</translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation>Required Level</translation>
    </message>
    <message>
        <source>Required Detail</source>
        <translation>Required Detail</translation>
    </message>
    <message>
        <source>Lens for Required Level</source>
        <translation>Lens for Required Level</translation>
    </message>
    <message>
        <source>The report cannot be saved over its own plan %1. Choose another file.</source>
        <translation>The report cannot be saved over its own plan %1. Choose another file.</translation>
    </message>
    <message>
        <source>Cannot save the report to %1: %2</source>
        <translation>Cannot save the report to %1: %2</translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Channel name:</translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation>Device type:</translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>Bitrate mode:</translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>Fixed rate</translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>Variable rate</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <source>Scene Complexity :</source>
        <translation>Scene complexity:</translation>
    </message>
    <message>
        <source>View/Recording</source>
        <translation>Live view / recording</translation>
    </message>
    <message>
        <source>Live view &amp; Recording</source>
        <translation>Live view &amp; recording</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>Recommended bitrate:</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Add</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel name</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, meeting room.</source>
        <translation>Low: scenes with little detail and little movement, e.g. a stairway, a warehouse or a meeting room.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation>Medium: scenes with some detail and some movement, e.g. a reception, a schoolyard or a parking lot.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation>High: scenes with much detail, much movement or low light, e.g. a station, an intersection or a square.</translation>
    </message>
    <message>
        <source>Notes: For some extremely complex scenarios with lots of details and movements, the bitrate is likely to be far higher than recommended value.</source>
        <translation>Note: in very complex scenes with much detail and movement, the bitrate is likely to be far higher than recommended.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>The plan holds %L1 groups, as many as a plan can. Delete groups it no longer needs, or plan the rest of the site in another plan.</source>
        <translation>The plan holds %L1 groups, as many as a plan can. Delete groups it no longer needs, or plan the rest of the site in another plan.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Channel Group</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Counts :</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>Scene:</translation>
    </message>
    <message>
        <source>Counts : %1</source>
        <translation>Channels: %1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>Fixed rate: %1 kbps</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation>Variable rate: %1 kbps</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation>Frame rate: %1</translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation>Resolution: %1</translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>Encoding: %1</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>Scene: %1</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading the new version...</source>
        <translation>Downloading the new version...</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file could not be written</source>
        <translation>The file could not be written</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Not a regular file</translation>
    </message>
</context>
<context>
    <name>GroupCsv</name>
    <message>
        <source>line %1: the column &quot;%2&quot; is there twice</source>
        <translation>line %1: the column &quot;%2&quot; is there twice</translation>
    </message>
    <message>
        <source>line %1: the column &quot;%2&quot; is missing</source>
        <translation>line %1: the column &quot;%2&quot; is missing</translation>
    </message>
    <message>
        <source>holds no header row</source>
        <translation>holds no header row</translation>
    </message>
</context>
<context>
    <name>GroupImport</name>
    <message>
        <source>bitrateKbps: is missing, and the catalogue recommends none for this group</source>
        <translation>bitrateKbps: is missing, and the catalogue recommends none for this group</translation>
    </message>
</context>
<context>
    <name>GroupImportDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>ImageDetail</name>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>Observe</source>
        <translation>Observe</translation>
    </message>
    <message>
        <source>Recognise</source>
        <translation>Recognise</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identify</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspect</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 mm on %2 mm (%3°)</source>
        <translation>%1 mm on %2 mm (%3°)</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 px/m</source>
        <translation>%1 px/m</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Met</source>
        <translation>Met</translation>
    </message>
    <message>
        <source>Not met</source>
        <translation>Not met</translation>
    </message>
    <message>
        <source>no width is known for resolution %1</source>
        <translation>no width is known for resolution %1</translation>
    </message>
</context>
<context>
    <name>ImageDetailDelegate</name>
    <message>
        <source>Field of view</source>
        <translation>Field of view</translation>
    </message>
    <message>
        <source>Lens and sensor</source>
        <translation>Lens and sensor</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
</context>
<context>
    <name>ImageDetailPanel</name>
    <message>
        <source>Image detail</source>
        <translation>Image detail</translation>
    </message>
    <message>
        <source>Double-click a group&apos;s optics, distance or required level to change it.</source>
        <translation>Double-click a group&apos;s optics, distance or required level to change it.</translation>
    </message>
    <message>
        <source>Channel Group</source>
        <translation>Channel Group</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Optics</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>Field of View</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focal Length</translation>
    </message>
    <message>
        <source>Sensor Width</source>
        <translation>Sensor Width</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation>Required Level</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>Pixel Density</translation>
    </message>
    <message>
        <source>Scene Width</source>
        <translation>Scene Width</translation>
    </message>
    <message>
        <source>Level Reached</source>
        <translation>Level Reached</translation>
    </message>
    <message>
        <source>Required Detail</source>
        <translation>Required Detail</translation>
    </message>
    <message>
        <source>Lens for Required Level</source>
        <translation>Lens for Required Level</translation>
    </message>
    <message>
        <source>Groups short of their required detail: %1</source>
        <translation>Groups short of their required detail: %1</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Select a group for the farthest distance per level.</source>
        <translation>Select a group for the farthest distance per level.</translation>
    </message>
    <message>
        <source>%1 has no optics.</source>
        <translation>%1 has no optics.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Farthest distance per level for %1:</source>
        <translation>Farthest distance per level for %1:</translation>
    </message>
</context>
<context>
    <name>KestrelMainPage</name>
    <message>
        <source>KestrelMainPage</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Exit the Kestrel software?</source>
        <translation>Exit Kestrel?</translation>
    </message>
    <message>
        <source>Currently the latest version.</source>
        <translation>You have the latest version.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Edit Group</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Delete Group</translation>
    </message>
    <message>
        <source>Switch Standard</source>
        <translation>Switch Video Standard</translation>
    </message>
    <message>
        <source>Open Plan...</source>
        <translation>Open Plan...</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Save Plan</translation>
    </message>
    <message>
        <source>Save Plan As...</source>
        <translation>Save Plan As...</translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation>Recent Plans</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>%1%2 - Kestrel</source>
        <translation>%1%2 – Kestrel</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Open Plan</translation>
    </message>
    <message>
        <source>Kestrel plans (*.%1)</source>
        <translation>Kestrel plans (*.%1)</translation>
    </message>
    <message>
        <source>Storage design</source>
        <translation>Storage design</translation>
    </message>
    <message>
        <source>Image detail</source>
        <translation>Image detail</translation>
    </message>
    <message>
        <source>New plan</source>
        <translation>New plan</translation>
    </message>
    <message>
        <source>Export to spreadsheet...</source>
        <translation>Export to spreadsheet...</translation>
    </message>
    <message>
        <source>Import groups from CSV...</source>
        <translation>Import groups from CSV...</translation>
    </message>
    <message>
        <source>Workbooks (*.xlsx)</source>
        <translation>Workbooks (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to Spreadsheet</source>
        <translation>Export to Spreadsheet</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Comma-separated values (*.csv)</translation>
    </message>
    <message>
        <source>Import Groups from CSV</source>
        <translation>Import Groups from CSV</translation>
    </message>
    <message>
        <source>The spreadsheet cannot be saved over its own plan %1. Choose another file.</source>
        <translation>The spreadsheet cannot be saved over its own plan %1. Choose another file.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Cannot save the language to %1.</source>
        <translation>Cannot save the language to %1.</translation>
    </message>
    <message>
        <source>Restart Kestrel to see it in the language you chose.</source>
        <translation>Restart Kestrel to see it in the language you chose.</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::DownloadDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 received</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::GroupImportDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Import Groups</source>
        <translation>Import Groups</translation>
    </message>
    <message>
        <source>%1: %2 of %3 rows can be imported. Rows with a problem are left out.</source>
        <translation>%1: %2 of %3 rows can be imported. Rows with a problem are left out.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::LicensesDialog</name>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Open Source Software Licenses</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>No license texts were found in %1.</source>
        <translation>No license texts were found in %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>%1 is not shown: it is larger than %2 KB.</source>
        <translation>%1 is not shown: it is larger than %2 KB.</translation>
    </message>
    <message>
        <source>%1 is not a text file.</source>
        <translation>%1 is not a text file.</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::SaveChangesDialog</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>Save the changes to &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>PlanCatalogueCheck</name>
    <message>
        <source>%1: &quot;%2&quot; is not one of %3</source>
        <translation>%1: &quot;%2&quot; is not one of %3</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>%1: is missing</source>
        <translation>%1: is missing</translation>
    </message>
    <message>
        <source>%1: must be a text</source>
        <translation>%1: must be text</translation>
    </message>
    <message>
        <source>%1: must be a number</source>
        <translation>%1: must be a number</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number</source>
        <translation>%1: %2 is not a whole number</translation>
    </message>
    <message>
        <source>%1: %2 is above %3</source>
        <translation>%1: %2 is above %3</translation>
    </message>
    <message>
        <source>%1: %2 is below %3</source>
        <translation>%1: %2 is below %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of %3</source>
        <translation>%1: &quot;%2&quot; is not one of %3</translation>
    </message>
    <message>
        <source>%1: must be a list</source>
        <translation>%1: must be a list</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <translation>%1: must be an object</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>is no regular file</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>is larger than %1 MB</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>not JSON: %1 at offset %2</source>
        <translation>not valid JSON: %1 at offset %2</translation>
    </message>
    <message>
        <source>not a plan: the file holds no JSON object</source>
        <translation>not a plan: the file holds no JSON object</translation>
    </message>
    <message>
        <source>kestrelPlan: version %1 is newer than this program reads (%2)</source>
        <translation>kestrelPlan: version %1 is newer than this program can read (%2)</translation>
    </message>
    <message>
        <source>Cannot save the plan to %1: %2</source>
        <translation>Cannot save the plan to %1: %2</translation>
    </message>
    <message>
        <source>%1: give hfovDegrees or focalLengthMm with sensorWidthMm, not both</source>
        <translation>%1: give hfovDegrees or focalLengthMm with sensorWidthMm, not both</translation>
    </message>
    <message>
        <source>%1: give hfovDegrees, or focalLengthMm with sensorWidthMm</source>
        <translation>%1: give hfovDegrees, or focalLengthMm with sensorWidthMm</translation>
    </message>
    <message>
        <source>%1: needs optics</source>
        <translation>%1: needs optics</translation>
    </message>
    <message>
        <source>%1: no levels of detail are known</source>
        <translation>%1: no levels of detail are known</translation>
    </message>
</context>
<context>
    <name>PlanLimits</name>
    <message>
        <source>contains the control character U+%1</source>
        <translation>contains the control character U+%1</translation>
    </message>
    <message>
        <source>%1 groups are more than the %2 a plan can hold</source>
        <translation>%1 groups are more than the %2 a plan can hold</translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Open Plan</translation>
    </message>
    <message>
        <source>Change Storage Design</source>
        <translation>Change Storage Design</translation>
    </message>
    <message>
        <source>Remove Storage Design</source>
        <translation>Remove Storage Design</translation>
    </message>
    <message>
        <source>Change Group Recording</source>
        <translation>Change Group Recording</translation>
    </message>
    <message>
        <source>Change Image Detail</source>
        <translation>Change Image Detail</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>New Plan</translation>
    </message>
    <message>
        <source>Import Groups</source>
        <translation>Import Groups</translation>
    </message>
</context>
<context>
    <name>PlanSummary</name>
    <message>
        <source>Plan: %1</source>
        <translation>Plan: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels: %1, IPC: %2, DVR: %3</source>
        <translation>Channels: %1, IPC: %2, DVR: %3</translation>
    </message>
    <message>
        <source>Live-view bandwidth: %1 %2</source>
        <translation>Live-view bandwidth: %1 %2</translation>
    </message>
    <message>
        <source>Recording bitrate: %1 kbps</source>
        <translation>Recording bitrate: %1 kbps</translation>
    </message>
    <message>
        <source>Time for %1 at %2 h a day: %3, %4, %5</source>
        <translation>Time for %1 at %2 h a day: %3, %4, %5</translation>
    </message>
    <message>
        <source>Disk for %1 at %2 h a day: %3 %4</source>
        <translation>Disk for %1 at %2 h a day: %3 %4</translation>
    </message>
    <message>
        <source>Storage design: %1, %2, %3; %4 TB required, %5 TB usable</source>
        <translation>Storage design: %1, %2, %3; %4 TB required, %5 TB usable</translation>
    </message>
    <message numerus="yes">
        <source>%1 recorder(s)</source>
        <translation>
            <numerusform>%1 recorder</numerusform>
            <numerusform>%1 recorders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 disk(s) each</source>
        <translation>
            <numerusform>%1 disk each</numerusform>
            <numerusform>%1 disks each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 disk(s) in all</source>
        <translation>
            <numerusform>%1 disk in all</numerusform>
            <numerusform>%1 disks in all</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorder %1: channels %2, input %3 Mbps, storage %4 TB, data disks %5, disks %6, usable %7 TB; groups: %8</source>
        <translation>Recorder %1: channels %2, input %3 Mbps, storage %4 TB, data disks %5, disks %6, usable %7 TB; groups: %8</translation>
    </message>
    <message>
        <source>%1: no image detail: %2</source>
        <translation>%1: no image detail: %2</translation>
    </message>
    <message>
        <source>%1: image detail at %2 m: %3 px/m over %4 m, %5</source>
        <translation>%1: image detail at %2 m: %3 px/m over %4 m, %5</translation>
    </message>
    <message>
        <source>below every level</source>
        <translation>below every level</translation>
    </message>
    <message>
        <source>; required %1: %2</source>
        <translation>; required %1: %2</translation>
    </message>
    <message>
        <source>met</source>
        <translation>met</translation>
    </message>
    <message>
        <source>not met</source>
        <translation>not met</translation>
    </message>
    <message>
        <source> (a %1 mm lens reaches it)</source>
        <translation> (a %1 mm lens reaches it)</translation>
    </message>
    <message>
        <source>%1: farthest distance per level: %2</source>
        <translation>%1: farthest distance per level: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3 kbps; recorded %4 kbps, %5 % of the recording, %6 GB; kept %7 d at %8 h a day, %9 % motion</source>
        <translation>%1: %2, %3 kbps; recorded %4 kbps, %5% of the recording, %6 GB; kept %7 d at %8 h a day, %9% motion</translation>
    </message>
    <message>
        <source>Recorder bays: %1, reserve kept free: %2 %</source>
        <translation>Recorder bays: %1, reserve kept free: %2%</translation>
    </message>
    <message>
        <source>Storage design error: %1</source>
        <translation>Storage design error: %1</translation>
    </message>
    <message>
        <source>Groups short of their required detail: %1</source>
        <translation>Groups short of their required detail: %1</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>The report could not be printed</source>
        <translation>The report could not be printed</translation>
    </message>
</context>
<context>
    <name>SaveChangesDialog</name>
    <message>
        <source>Form</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>Scene:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;No picture&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>No picture</translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>SizeDisplayPage</source>
        <translation>Disk Capacity</translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation>Required disk capacity:</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;&gt;&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;&gt;&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SpreadsheetExport</name>
    <message>
        <source>is neither a .csv nor an .xlsx file</source>
        <translation>is neither a .csv nor an .xlsx file</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>could not be written</translation>
    </message>
</context>
<context>
    <name>StorageDesign</name>
    <message>
        <source>RAID 1</source>
        <translation>RAID 1</translation>
    </message>
    <message>
        <source>RAID 5</source>
        <translation>RAID 5</translation>
    </message>
    <message>
        <source>RAID 6</source>
        <translation>RAID 6</translation>
    </message>
    <message>
        <source>RAID 10</source>
        <translation>RAID 10</translation>
    </message>
    <message>
        <source>No RAID</source>
        <translation>No RAID</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: one channel needs %2 Mbps of recorder input / %3 TB, more than one recorder takes.</source>
        <translation>Group &quot;%1&quot;: one channel needs %2 Mbps of recorder input / %3 TB, more than one recorder takes.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n channel(s)</source>
        <translation>
            <numerusform>%1: %n channel</numerusform>
            <numerusform>%1: %n channels</numerusform>
        </translation>
    </message>
    <message>
        <source>a disk</source>
        <translation>a disk</translation>
    </message>
    <message numerus="yes">
        <source>%n bays cannot hold %1 with %2</source>
        <translation>
            <numerusform>%n bay cannot hold %1 with %2</numerusform>
            <numerusform>%n bays cannot hold %1 with %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hot spares</source>
        <translation>
            <numerusform>%n hot spare</numerusform>
            <numerusform>%n hot spares</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageDesignPanel</name>
    <message>
        <source>Storage design</source>
        <translation>Storage design</translation>
    </message>
    <message>
        <source>Design inputs</source>
        <translation>Design inputs</translation>
    </message>
    <message>
        <source>Motion recording:</source>
        <translation>Motion recording:</translation>
    </message>
    <message>
        <source>The share of the recording hours actually written, for event or motion recording.</source>
        <translation>The share of the recording hours actually written, for event or motion recording.</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Disk size:</source>
        <translation>Disk size:</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>RAID level:</source>
        <translation>RAID level:</translation>
    </message>
    <message>
        <source>Hot spares per recorder:</source>
        <translation>Hot spares per recorder:</translation>
    </message>
    <message>
        <source>Channels per recorder:</source>
        <translation>Channels per recorder:</translation>
    </message>
    <message>
        <source>Incoming bandwidth per recorder:</source>
        <translation>Incoming bandwidth per recorder:</translation>
    </message>
    <message>
        <source>The recording bitrate one recorder takes in at most.</source>
        <translation>The recording bitrate one recorder takes in at most.</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>Recorders and disks</source>
        <translation>Recorders and disks</translation>
    </message>
    <message>
        <source>Hours recorded in the save period:</source>
        <translation>Hours recorded in the save period:</translation>
    </message>
    <message>
        <source>Recorded channels:</source>
        <translation>Recorded channels:</translation>
    </message>
    <message>
        <source>Recording bitrate:</source>
        <translation>Recording bitrate:</translation>
    </message>
    <message>
        <source>Required storage:</source>
        <translation>Required storage:</translation>
    </message>
    <message>
        <source>Recorders:</source>
        <translation>Recorders:</translation>
    </message>
    <message>
        <source>Disks per recorder:</source>
        <translation>Disks per recorder:</translation>
    </message>
    <message>
        <source>Disks in all:</source>
        <translation>Disks in all:</translation>
    </message>
    <message>
        <source>Usable storage:</source>
        <translation>Usable storage:</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Recording (kbps)</source>
        <translation>Recording (kbps)</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Share (%)</translation>
    </message>
    <message>
        <source>Storage (GB)</source>
        <translation>Storage (GB)</translation>
    </message>
    <message>
        <source>Remove from the Plan</source>
        <translation>Remove from Plan</translation>
    </message>
    <message>
        <source>The plan goes back to the default design, and its report leaves the design out.</source>
        <translation>The plan goes back to the default design, and its report leaves the design out.</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>Bays per recorder:</source>
        <translation>Bays per recorder:</translation>
    </message>
    <message>
        <source>The drive bays of one recorder, hot spares included.</source>
        <translation>The drive bays of one recorder, hot spares included.</translation>
    </message>
    <message>
        <source>Reserve kept free:</source>
        <translation>Reserve kept free:</translation>
    </message>
    <message>
        <source>The share of each recorder&apos;s usable capacity kept free for the file system, its index and headroom.</source>
        <translation>The share of each recorder&apos;s usable capacity kept free for the file system, its index and headroom.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>Hours per day</translation>
    </message>
    <message>
        <source>Motion (%)</source>
        <translation>Motion (%)</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Input (Mbps)</source>
        <translation>Input (Mbps)</translation>
    </message>
    <message>
        <source>Storage (TB)</source>
        <translation>Storage (TB)</translation>
    </message>
    <message>
        <source>Data disks</source>
        <translation>Data disks</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Usable (TB)</source>
        <translation>Usable (TB)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>As the plan</source>
        <translation>As the plan</translation>
    </message>
    <message>
        <source>The plan&apos;s value; type another for this group alone.</source>
        <translation>The plan&apos;s value; type another for this group alone.</translation>
    </message>
</context>
<context>
    <name>SummaryFigures</name>
    <message>
        <source>%1 h a day</source>
        <translation>%1 h a day</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Channels viewed live</source>
        <translation>Channels viewed live</translation>
    </message>
    <message>
        <source>IPC channels viewed live</source>
        <translation>IPC channels viewed live</translation>
    </message>
    <message>
        <source>DVR channels viewed live</source>
        <translation>DVR channels viewed live</translation>
    </message>
    <message>
        <source>Live-view bandwidth</source>
        <translation>Live-view bandwidth</translation>
    </message>
    <message>
        <source>Recording bitrate</source>
        <translation>Recording bitrate</translation>
    </message>
    <message>
        <source>Disk for the recording time</source>
        <translation>Disk for the recording time</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Recording time</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>months</source>
        <translation>months</translation>
    </message>
    <message>
        <source>Save period</source>
        <translation>Save period</translation>
    </message>
    <message>
        <source>Disk for the save period</source>
        <translation>Disk for the save period</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Recorders</translation>
    </message>
    <message>
        <source>Disks per recorder</source>
        <translation>Disks per recorder</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Storage required</source>
        <translation>Storage required</translation>
    </message>
    <message>
        <source>Storage usable</source>
        <translation>Storage usable</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Form</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Data</source>
        <translation>Update Data</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation>Import Template</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>Note: restart Kestrel afterwards</translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png
</source>
        <translation>Hospital,H.265,720P,1204,D:\secne\hospital1.png
</translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png
</source>
        <translation>Hospital,H.264,1080P,2048,D:\secne\hospital2.png
</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation>The export failed.</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>Imported. Restart Kestrel to use the new scenes.</translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>The import failed.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n scene(s); %1. Restart Software to Work.</source>
        <translation>
            <numerusform>Imported %n scene; %1. Restart Kestrel to use the new scenes.</numerusform>
            <numerusform>Imported %n scenes; %1. Restart Kestrel to use the new scenes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be copied: %1</source>
        <translation>
            <numerusform>%n picture could not be copied: %1</numerusform>
            <numerusform>%n pictures could not be copied: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpgradeTool</name>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>The update could not be downloaded: %1</translation>
    </message>
    <message>
        <source>no new version has been found.</source>
        <translation>no new version has been found.</translation>
    </message>
    <message>
        <source>the download folder cannot be created.</source>
        <translation>the download folder cannot be created.</translation>
    </message>
    <message>
        <source>the server gave the package a name that is not allowed.</source>
        <translation>the server gave the package a name that is not allowed.</translation>
    </message>
    <message>
        <source>the package could not be saved.</source>
        <translation>the package could not be saved.</translation>
    </message>
    <message>
        <source>the server answered with status %1.</source>
        <translation>the server answered with status %1.</translation>
    </message>
    <message>
        <source>the connection to the server failed.</source>
        <translation>the connection to the server failed.</translation>
    </message>
    <message>
        <source>the server stopped sending data.</source>
        <translation>the server stopped sending data.</translation>
    </message>
    <message>
        <source>the download took too long.</source>
        <translation>the download took too long.</translation>
    </message>
    <message>
        <source>the package is too large.</source>
        <translation>the package is too large.</translation>
    </message>
    <message>
        <source>the package is damaged (its SHA-256 digest does not match).</source>
        <translation>the package is damaged (its SHA-256 digest does not match).</translation>
    </message>
    <message>
        <source>the downloaded package could not be opened.</source>
        <translation>the downloaded package could not be opened.</translation>
    </message>
    <message>
        <source>the download was cancelled.</source>
        <translation>the download was cancelled.</translation>
    </message>
</context>
<context>
    <name>UpgradeToolClass</name>
    <message>
        <source>UpgradeTool</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Do not remind me</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>WidgetDeviceListBorder</source>
        <translation>Channel Groups</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;No devices yet. &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please add a device!&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorkbookWriter</name>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>the workbook cannot be made in the temporary folder</source>
        <translation>the workbook cannot be made in the temporary folder</translation>
    </message>
    <message>
        <source>the workbook cannot be written: %1</source>
        <translation>the workbook cannot be written: %1</translation>
    </message>
    <message>
        <source>the workbook cannot be read back: %1</source>
        <translation>the workbook cannot be read back: %1</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Input (Mbps)</source>
        <translation>Input (Mbps)</translation>
    </message>
    <message>
        <source>Storage (TB)</source>
        <translation>Storage (TB)</translation>
    </message>
    <message>
        <source>Data disks</source>
        <translation>Data disks</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Usable (TB)</source>
        <translation>Usable (TB)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Kestrel is already running.</source>
        <translation>Kestrel is already running.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>The screen is smaller than 1024 × 768 pixels. Start Kestrel anyway?</translation>
    </message>
    <message>
        <source>These catalogue files could not be read; the lists they fill are empty or incomplete:</source>
        <translation>These catalogue files could not be read; the lists they fill are empty or incomplete:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>aptui::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation> v2.0.0.3</translation>
    </message>
</context>
<context>
    <name>aptui::Switch</name>
    <message>
        <source>ON</source>
        <translation>On</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>aptui::WindowTitle</name>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
</context>
</TS>
